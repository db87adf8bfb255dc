// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/macro_config.h"

#include "controller/device_link.h"
#include "controller/logging.h"
#include "controller/profile/macro_slot_copy.h"
#include "controller/translate.h"
#include "protocol/macro_step_edit.h"
#include "protocol/macro_transfer.h"

#include <memory>
#include <utility>

namespace pttkeys {

namespace {

// What one queued read gathers; the operation fills it, the caller takes it.
struct MacroReadResult {
    std::vector<protocol::MacroEntry> press;
    std::vector<protocol::MacroEntry> release;
    // Slots the device really answered (a step or the end of the list), and
    // slots asked for that got no usable answer.
    int answered = 0;
    int unanswered = 0;
};

// Reads the slots [first, first + count) into `list`, stopping at the first
// slot the device reports empty. A slot without a good answer is skipped
// (the device may hold later steps all the same) and counted, so the read
// can say it is incomplete.
QCoro::Task<void> readSlots(HidDevice& device, std::uint8_t button, int first, int count,
                            std::chrono::milliseconds timeout, QString tag, MacroReadResult& result,
                            std::vector<protocol::MacroEntry>& list) {
    for (int slot = first; slot < first + count; ++slot) {
        protocol::Request request = protocol::readMacroSlotRequest(button, slot);
        request.replyTimeout = timeout;
        const QString slotTag = tag + QString::number(slot);
        auto exchange = DeviceLink::exchangeIn(device, std::move(request), slotTag);
        const std::optional<protocol::Bytes> reply = co_await exchange;
        if (!reply) {
            ++result.unanswered;
            continue;
        }
        protocol::MacroSlotReply answer = protocol::parseMacroSlotReply(*reply, button, slot);
        switch (answer.status) {
        case protocol::MacroSlotStatus::endOfList:
            ++result.answered;
            co_return;
        case protocol::MacroSlotStatus::step:
            ++result.answered;
            list.push_back(std::move(answer.entry));
            break;
        case protocol::MacroSlotStatus::undecodable:
            logLine(slotTag + QStringLiteral(": reply too short to decode"));
            ++result.unanswered;
            break;
        case protocol::MacroSlotStatus::rejected:
            ++result.unanswered;
            break;
        }
    }
}

} // namespace

MacroConfig::MacroConfig(FeatureHost& host, QObject* parent) : Feature(host, parent) {
    host.editedButton().watch([this](int button) { touched(button, false); });
}

namespace {
const std::vector<protocol::MacroEntry>& noSteps() {
    static const std::vector<protocol::MacroEntry> none;
    return none;
}
} // namespace

const MacroConfig::Lists* MacroConfig::shownLists(int button) const {
    const auto found = buttons_.find(button);
    if (found == buttons_.end())
        return nullptr;
    if (found->second.edit)
        return &*found->second.edit;
    return found->second.device ? &*found->second.device : nullptr;
}

const MacroConfig::Lists* MacroConfig::deviceLists(int button) const {
    const auto found = buttons_.find(button);
    if (found == buttons_.end() || !found->second.device)
        return nullptr;
    return &*found->second.device;
}

const std::vector<protocol::MacroEntry>& MacroConfig::pressMacroEntries() const {
    const Lists* lists = shownLists(currentButton());
    return lists ? lists->press : noSteps();
}

const std::vector<protocol::MacroEntry>& MacroConfig::releaseMacroEntries() const {
    const Lists* lists = shownLists(currentButton());
    return lists ? lists->release : noSteps();
}

void MacroConfig::forgetLists(int button) {
    ButtonMacros& macros = buttons_[button];
    macros.device.reset();
    macros.complete = false;
    touched(button, false);
    emit readingChanged();
}

void MacroConfig::readAhead(int button) {
    ++buttons_[button].readsAhead;
    touched(button, false);
    emit readingChanged();
}

void MacroConfig::readAheadDone(int button) {
    ButtonMacros& macros = buttons_[button];
    if (macros.readsAhead > 0)
        --macros.readsAhead;
    touched(button, false);
    emit readingChanged();
}

bool MacroConfig::isReading(int button) const {
    const auto found = buttons_.find(button);
    return found != buttons_.end() &&
           (found->second.readsRunning > 0 || found->second.readsAhead > 0);
}

bool MacroConfig::canEdit(int button) const {
    const auto found = buttons_.find(button);
    return found != buttons_.end() && !isReading(button) &&
           (found->second.device || found->second.edit);
}

bool MacroConfig::readComplete(int button) const {
    const auto found = buttons_.find(button);
    return found != buttons_.end() && found->second.device && found->second.complete;
}

bool MacroConfig::hasEdits(int button) const {
    const auto found = buttons_.find(button);
    return found != buttons_.end() && found->second.edit.has_value();
}

void MacroConfig::touched(int button, bool editsToo) {
    // The lists are not observable values: their changes are told here.
    if (button == currentButton())
        emit changed();
    if (editsToo)
        emit editsChanged();
}

void MacroConfig::discardEdits(int button) {
    if (!hasEdits(button))
        return;
    buttons_[button].edit.reset();
    touched(button, true);
}

void MacroConfig::forgetDevice() {
    // Reads still running keep their count: they end on their own.
    for (auto& [button, macros] : buttons_) {
        macros.device.reset();
        macros.complete = false;
    }
    emit changed();
    emit editsChanged();
}

QCoro::Task<void> MacroConfig::readForButton() {
    auto read = readMacroData(currentButton());
    co_await read;
}

QCoro::Task<bool> MacroConfig::readMacroData(int button) {
    // Until the read ends the editor cannot change or save this button's
    // lists: they may be about to change under it.
    ++buttons_[button].readsRunning;
    lastReadButton_ = button;
    touched(button, false);
    emit readingChanged();

    const int macroLen = host_.macroSlots();
    const std::chrono::milliseconds timeout = link_.timing().macroSlotReply;
    // Shared with the operation, which may outlive a caller that stopped
    // waiting; the operation only ever fills it.
    auto result = std::make_shared<MacroReadResult>();
    auto op = link_.runHidOp(
        [this, button, macroLen, timeout, result](HidDevice& device) -> QCoro::Task<bool> {
            auto opening = link_.openHidDevice();
            if (!co_await opening)
                co_return false;
            const auto b = static_cast<std::uint8_t>(button);
            auto pressRead = readSlots(device, b, 0, macroLen, timeout, QStringLiteral("r13p"),
                                       *result, result->press);
            co_await pressRead;
            auto releaseRead = readSlots(device, b, macroLen, macroLen, timeout,
                                         QStringLiteral("r13r"), *result, result->release);
            co_await releaseRead;
            co_return true;
        });
    co_await op;

    ButtonMacros& macros = buttons_[button];
    --macros.readsRunning;
    if (result->answered == 0) {
        // Not one slot came back: nothing was learnt about the device, so
        // what was known of this button stays, and the read counts as failed.
        logLine(QStringLiteral("r13: no slot answered"));
        touched(button, false);
        emit readingChanged();
        co_return false;
    }
    // What did answer is what the device holds; a slot that did not makes
    // the read incomplete, and it says so. An edit stays over it.
    macros.device = Lists{std::move(result->press), std::move(result->release)};
    macros.complete = result->unanswered == 0;
    if (result->unanswered > 0)
        logLine(QStringLiteral("r13: %1 slot(s) without an answer").arg(result->unanswered));
    touched(button, false);
    emit readingChanged();
    co_return result->unanswered == 0;
}

QCoro::Task<bool> MacroConfig::writeFrames(std::vector<protocol::Request> frames) {
    // Each frame is its own queued operation, started when the one before
    // has run; every frame is tried, the result says whether all went out.
    bool allSent = true;
    for (protocol::Request& frame : frames) {
        auto sending = link_.send(std::move(frame), QStringLiteral("w13"));
        if (!co_await sending)
            allSent = false;
    }
    co_return allSent;
}

QCoro::Task<bool> MacroConfig::writeMacroLists(int button, Lists lists) {
    // The button and the steps are taken once, so a change of button
    // halfway cannot send the rest of these steps to another button after
    // its clearing frame.
    const int macroLen = host_.macroSlots();
    protocol::renumberMacroEntries(lists.press, 0);
    protocol::renumberMacroEntries(lists.release, macroLen);
    auto writing = writeFrames(protocol::writeAllMacroRequests(
        static_cast<std::uint8_t>(button), macroLen, lists.press, lists.release));
    const bool allSent = co_await writing;
    if (allSent) {
        ButtonMacros& macros = buttons_[button];
        macros.device = std::move(lists);
        macros.complete = true;
        touched(button, false);
    }
    co_return allSent;
}

void MacroConfig::replaceMacroEntries(std::vector<protocol::MacroEntry> press,
                                      std::vector<protocol::MacroEntry> release) {
    const int button = currentButton();
    buttons_[button].edit = Lists{std::move(press), std::move(release)};
    edited(button);
}

QCoro::Task<bool> MacroConfig::writeAllMacroData(int button) {
    const Lists* shown = shownLists(button);
    const Lists lists = shown ? *shown : Lists{};
    auto writing = writeMacroLists(button, lists);
    const bool allSent = co_await writing;
    // A write of its own: once out, the edit it carried has reached the device.
    ButtonMacros& macros = buttons_[button];
    if (allSent && macros.edit && *macros.edit == lists) {
        macros.edit.reset();
        touched(button, true);
    }
    if (allSent)
        host_.showSentToast(translated("Macro settings written successfully!"));
    else
        host_.showToast(translated("Save settings failed!"), ToastKind::failure);
    co_return allSent;
}

QCoro::Task<bool> MacroConfig::saveMacroData() {
    const int button = currentButton();
    if (!canEdit(button)) {
        // The lists on screen are not this button's yet (still being read,
        // or never read): writing them could erase what the device holds.
        logLine(QStringLiteral("w13: save refused, the lists of key %1 are not read").arg(button));
        co_return false;
    }
    auto saving = storeAndMarkSaved(writeButton(button, *shownLists(button)));
    co_return co_await saving;
}

QCoro::Task<std::optional<WrittenEdits>> MacroConfig::writeEdits(int button) {
    if (!hasEdits(button))
        co_return WrittenEdits{};
    if (!canEdit(button))
        co_return std::nullopt;
    auto writing = writeButton(button, *shownLists(button));
    co_return co_await writing;
}

namespace {
// A list as the device holds it once written: the steps without bytes that
// the writer skips are the empty slots the clearing frame left, and empty
// slots at the end are no steps.
std::vector<protocol::MacroEntry> asStored(std::vector<protocol::MacroEntry> steps) {
    for (protocol::MacroEntry& step : steps)
        if (step.dataLength < 1)
            step = protocol::MacroEntry(step.index, protocol::kReportEmpty, 0, 0, {});
    MacroSlotCopy::trimBlankTail(steps);
    return steps;
}
} // namespace

QCoro::Task<std::optional<WrittenEdits>> MacroConfig::writeButton(int button, Lists lists) {
    const Lists sent = lists;
    auto writing = writeMacroLists(button, std::move(lists));
    if (!co_await writing)
        co_return std::nullopt;
    WrittenEdits written;
    written.settings.push_back(
        {"macro", button, settingValue(MacroLists{asStored(sent.press), asStored(sent.release)})});
    // Saved: an edit made meanwhile stays an edit.
    written.markSaved = [this, button, sent] {
        ButtonMacros& macros = buttons_[button];
        if (macros.edit && *macros.edit == sent)
            macros.edit.reset();
        touched(button, true);
    };
    co_return written;
}

QCoro::Task<bool> MacroConfig::writeMacroEntry(int button, const protocol::MacroEntry& entry) {
    auto sending =
        link_.send(protocol::writeMacroEntryRequest(static_cast<std::uint8_t>(button), entry),
                   QStringLiteral("w13"));
    co_return co_await sending;
}

namespace {
// A new step as the editor shows it: a keyboard step with all eight bytes,
// so the list holds from the start what a save will send.
protocol::MacroEntry newStep(int slot) {
    protocol::MacroEntry step(slot);
    protocol::_ensureLength(step, protocol::formDataLength(step.reportId));
    return step;
}
} // namespace

MacroConfig::Lists* MacroConfig::editable() {
    const int button = currentButton();
    if (!canEdit(button))
        return nullptr;
    ButtonMacros& macros = buttons_[button];
    if (!macros.edit)
        macros.edit = *macros.device;
    return &*macros.edit;
}

void MacroConfig::edited(int button) {
    // Each step numbered after its list position, as a write will send it;
    // edited back to what the device holds, there is nothing left to save.
    ButtonMacros& macros = buttons_[button];
    if (macros.edit) {
        protocol::renumberMacroEntries(macros.edit->press, 0);
        protocol::renumberMacroEntries(macros.edit->release, macroLen());
    }
    if (macros.edit && macros.device && *macros.edit == *macros.device)
        macros.edit.reset();
    touched(button, true);
}

void MacroConfig::addPressMacroEntry() {
    Lists* lists = editable();
    if (!lists)
        return;
    if (static_cast<int>(lists->press.size()) >= macroLen()) {
        _maxToast();
        return;
    }
    lists->press.push_back(newStep(static_cast<int>(lists->press.size())));
    edited(currentButton());
}

void MacroConfig::addReleaseMacroEntry() {
    Lists* lists = editable();
    if (!lists)
        return;
    const int macroLen = host_.macroSlots();
    if (static_cast<int>(lists->release.size()) >= macroLen) {
        _maxToast();
        return;
    }
    lists->release.push_back(newStep(macroLen + static_cast<int>(lists->release.size())));
    edited(currentButton());
}

void MacroConfig::removePressMacroEntry(int position) {
    const Lists* shown = shownLists(currentButton());
    if (!shown || position < 0 || position >= static_cast<int>(shown->press.size()))
        return;
    Lists* lists = editable();
    if (!lists)
        return;
    lists->press.erase(lists->press.begin() + position);
    protocol::renumberMacroEntries(lists->press, 0);
    edited(currentButton());
}

void MacroConfig::removeReleaseMacroEntry(int position) {
    const Lists* shown = shownLists(currentButton());
    if (!shown || position < 0 || position >= static_cast<int>(shown->release.size()))
        return;
    Lists* lists = editable();
    if (!lists)
        return;
    lists->release.erase(lists->release.begin() + position);
    protocol::renumberMacroEntries(lists->release, macroLen());
    edited(currentButton());
}

void MacroConfig::editPressMacroEntry(int position, const protocol::MacroEntry& entry) {
    const Lists* shown = shownLists(currentButton());
    if (!shown || position < 0 || position >= static_cast<int>(shown->press.size()) ||
        shown->press[static_cast<std::size_t>(position)] == entry)
        return;
    Lists* lists = editable();
    if (!lists)
        return;
    lists->press[static_cast<std::size_t>(position)] = entry;
    edited(currentButton());
}

void MacroConfig::editReleaseMacroEntry(int position, const protocol::MacroEntry& entry) {
    const Lists* shown = shownLists(currentButton());
    if (!shown || position < 0 || position >= static_cast<int>(shown->release.size()) ||
        shown->release[static_cast<std::size_t>(position)] == entry)
        return;
    Lists* lists = editable();
    if (!lists)
        return;
    lists->release[static_cast<std::size_t>(position)] = entry;
    edited(currentButton());
}

void MacroConfig::_maxToast() {
    host_.showToast(translated("Max macro length: ") + QString::number(macroLen()),
                    ToastKind::failure);
}

} // namespace pttkeys
