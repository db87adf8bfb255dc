// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/macro_config.h"

#include "controller/features/device_settings.h"
#include "controller/home_controller.h"
#include "controller/logging.h"
#include "controller/translate.h"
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

MacroConfig::MacroConfig(HomeController& home) : Feature(home) {}

QCoro::Task<void> MacroConfig::readForButton() {
    auto read = readMacroData();
    co_await read;
}

QCoro::Task<bool> MacroConfig::readMacroData() {
    // The editor shows "No entries" while the read runs.
    std::vector<protocol::MacroEntry> shownPress = std::exchange(press_, {});
    std::vector<protocol::MacroEntry> shownRelease = std::exchange(release_, {});
    emit changed();
    lastReadComplete_ = false;

    const int button = home_.currentButton();
    const int macroLen = home_.macroLen();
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
    // Another button was chosen meanwhile: its own read fills the lists.
    if (home_.currentButton() != button)
        co_return false;
    if (result->answered == 0) {
        // Not one slot came back: nothing was learnt about the device, so
        // this button's steps shown before stay (another button's do not),
        // and the read counts as failed.
        logLine(QStringLiteral("r13: no slot answered"));
        if (listsButton_ == button) {
            press_ = std::move(shownPress);
            release_ = std::move(shownRelease);
            emit changed();
        }
        co_return false;
    }
    // What did answer is shown; a slot that did not makes the read
    // incomplete, and it says so.
    listsButton_ = button;
    press_ = std::move(result->press);
    release_ = std::move(result->release);
    lastReadComplete_ = result->unanswered == 0;
    emit changed();
    if (result->unanswered > 0)
        logLine(QStringLiteral("r13: %1 slot(s) without an answer").arg(result->unanswered));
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

QCoro::Task<bool> MacroConfig::writeMacroLists() {
    // The button is taken once, so a change of button halfway cannot send
    // the rest of these steps to another button after its clearing frame.
    const auto button = static_cast<std::uint8_t>(home_.currentButton());
    const int macroLen = home_.macroLen();
    protocol::renumberMacroEntries(press_, 0);
    protocol::renumberMacroEntries(release_, macroLen);
    auto writing = writeFrames(protocol::writeAllMacroRequests(button, macroLen, press_, release_));
    co_return co_await writing;
}

void MacroConfig::replaceMacroEntries(std::vector<protocol::MacroEntry> press,
                                      std::vector<protocol::MacroEntry> release) {
    press_ = std::move(press);
    release_ = std::move(release);
    emit changed();
}

QCoro::Task<bool> MacroConfig::writeAllMacroData() {
    auto writing = writeMacroLists();
    const bool allSent = co_await writing;
    if (allSent)
        home_.showSentToast(translated("Macro settings written successfully!"));
    else
        home_.showToast(translated("Save settings failed!"), ToastKind::failure);
    co_return allSent;
}

QCoro::Task<bool> MacroConfig::saveMacroData() {
    const auto button = static_cast<std::uint8_t>(home_.currentButton());
    const int macroLen = home_.macroLen();
    protocol::renumberMacroEntries(press_, 0);
    protocol::renumberMacroEntries(release_, macroLen);
    auto writing = writeFrames(protocol::writeAllMacroRequests(button, macroLen, press_, release_));
    if (!co_await writing)
        co_return false;
    auto flashSave = home_.deviceSettings().saveSettings();
    co_return co_await flashSave;
}

QCoro::Task<bool> MacroConfig::writeMacroEntry(const protocol::MacroEntry& entry) {
    const auto button = static_cast<std::uint8_t>(home_.currentButton());
    auto sending =
        link_.send(protocol::writeMacroEntryRequest(button, entry), QStringLiteral("w13"));
    co_return co_await sending;
}

void MacroConfig::addPressMacroEntry() {
    if (static_cast<int>(press_.size()) >= home_.macroLen()) {
        _maxToast();
        return;
    }
    press_.emplace_back(static_cast<int>(press_.size()));
    emit changed();
}

void MacroConfig::addReleaseMacroEntry() {
    const int macroLen = home_.macroLen();
    if (static_cast<int>(release_.size()) >= macroLen) {
        _maxToast();
        return;
    }
    release_.emplace_back(macroLen + static_cast<int>(release_.size()));
    emit changed();
}

void MacroConfig::removePressMacroEntry(int position) {
    if (position < 0 || position >= static_cast<int>(press_.size()))
        return;
    press_.erase(press_.begin() + position);
    protocol::renumberMacroEntries(press_, 0);
    emit changed();
}

void MacroConfig::removeReleaseMacroEntry(int position) {
    if (position < 0 || position >= static_cast<int>(release_.size()))
        return;
    release_.erase(release_.begin() + position);
    protocol::renumberMacroEntries(release_, home_.macroLen());
    emit changed();
}

void MacroConfig::editPressMacroEntry(int position, const protocol::MacroEntry& entry) {
    if (position < 0 || position >= static_cast<int>(press_.size()))
        return;
    press_[static_cast<std::size_t>(position)] = entry;
    emit changed();
}

void MacroConfig::editReleaseMacroEntry(int position, const protocol::MacroEntry& entry) {
    if (position < 0 || position >= static_cast<int>(release_.size()))
        return;
    release_[static_cast<std::size_t>(position)] = entry;
    emit changed();
}

void MacroConfig::_maxToast() {
    home_.showToast(translated("Max macro length: ") + QString::number(home_.macroLen()),
                    ToastKind::failure);
}

} // namespace pttkeys
