// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/key_mode_config.h"

#include "controller/choice_labels.h"
#include "controller/decimal_text.h"
#include "controller/device_link.h"
#include "controller/logging.h"
#include "controller/model/written_values.h"
#include "protocol/key_mode.h"
#include "protocol/reply.h"

#include <algorithm>

namespace pttkeys {

namespace {
// Keeps each button's key mode, loop interval and loop count as a device value under an edit, and
// shows the current button's through observables and two text fields. The mode can be read from
// the device; the loop values cannot, so they are remembered in WrittenValues as their frames go
// out and taken back from there. A save goes through writeButton(), which sends the mode first and
// then the loop values it needs, before the base class stores and reads back. The text fields stay
// as typed until finishLoopTextEditing() brings them in line with the numbers.
constexpr std::int64_t kMaxLoopValue = protocol::kMaxLoopValue;
constexpr std::int64_t kDefaultLoopInterval = 100;
constexpr std::int64_t kDefaultLoopCount = 1;

// An interval may be 0, while a count starts at 1: -5 becomes 0 here and 1 in clampCount(). The
// sends cast to an unsigned 32-bit number without a check of their own, so a negative value has to
// be stopped before them; -1 would go out as 4294967295.
std::int64_t clampInterval(std::int64_t value) {
    return std::clamp<std::int64_t>(value, 0, kMaxLoopValue);
}
std::int64_t clampCount(std::int64_t value) {
    return std::clamp<std::int64_t>(value, 1, kMaxLoopValue);
}
std::uint8_t wireButton(int button) {
    return static_cast<std::uint8_t>(button);
}
} // namespace

KeyModeConfig::KeyModeConfig(FeatureHost& host, QObject* parent)
    : Feature(host, parent), macroLoopIntervalText(new TextFieldModel(QStringLiteral("100"), this)),
      macroLoopCountText(new TextFieldModel(QStringLiteral("1"), this)) {
    tellChangesOf(keyMode_);
    tellChangesOf(macroLoopInterval_);
    tellChangesOf(macroLoopCount_);
    // The known and edited flags are watched on their own because they can change while the number
    // does not, as when a remembered interval equals the one already shown by default.
    tellChangesOf(intervalKnown_);
    tellChangesOf(countKnown_);
    tellChangesOf(intervalEdited_);
    tellChangesOf(countEdited_);
    // Another button shown: its values, and its loop fields' text, at once.
    host.editedButton().watch([this](int) {
        showCurrent();
        finishLoopTextEditing();
    });
    // Written values that load after this feature was built come in through this signal.
    connect(&host.writtenValues(), &WrittenValues::loaded, this, &KeyModeConfig::takeWrittenValues);
}

QStringList KeyModeConfig::keyModeNames() {
    QStringList names;
    for (const char* key : kKeyModeLabels)
        names << QLatin1String(key);
    return names;
}

// A button without an entry gets the defaults, and find() keeps the question from creating one.
KeyModeConfig::Values KeyModeConfig::shownFor(int button) const {
    const Values fallback;
    const auto found = buttons_.find(button);
    if (found == buttons_.end())
        return fallback;
    const ButtonMode& b = found->second;
    return {b.mode.shownOr(fallback.mode), b.interval.shownOr(fallback.interval),
            b.count.shownOr(fallback.count)};
}

// Empty both for a button never touched and for one whose mode has not been read or sent.
std::optional<int> KeyModeConfig::deviceMode(int button) const {
    const auto found = buttons_.find(button);
    return found == buttons_.end() ? std::nullopt : found->second.mode.device;
}

// Comes from this tool's own writes, sent now or remembered from earlier, as the device does not
// report it.
std::optional<std::int64_t> KeyModeConfig::writtenInterval(int button) const {
    const auto found = buttons_.find(button);
    return found == buttons_.end() ? std::nullopt : found->second.interval.device;
}

std::optional<std::int64_t> KeyModeConfig::writtenCount(int button) const {
    const auto found = buttons_.find(button);
    return found == buttons_.end() ? std::nullopt : found->second.count.device;
}

bool KeyModeConfig::intervalEdited(int button) const {
    const auto found = buttons_.find(button);
    return found != buttons_.end() && found->second.interval.edited();
}

bool KeyModeConfig::countEdited(int button) const {
    const auto found = buttons_.find(button);
    return found != buttons_.end() && found->second.count.edited();
}

// Sets numbers and flags in one batch, so `changed` is told at most once. The text fields are left
// alone here: this also runs on each keystroke, and callers that want the text rewritten call
// finishLoopTextEditing() themselves.
void KeyModeConfig::showCurrent() {
    const int button = currentButton();
    const Values shown = shownFor(button);
    const Batch batch(*this);
    keyMode_.set(shown.mode);
    macroLoopInterval_.set(shown.interval);
    macroLoopCount_.set(shown.count);
    intervalKnown_.set(writtenInterval(button).has_value());
    countKnown_.set(writtenCount(button).has_value());
    intervalEdited_.set(intervalEdited(button));
    countEdited_.set(countEdited(button));
}

void KeyModeConfig::touched(bool editsToo) {
    showCurrent();
    if (editsToo)
        emit editsChanged();
}

// Fills gaps only, for every button of the device and not just the current one. It tells no
// editsChanged, since no edit is touched.
void KeyModeConfig::takeWrittenValues() {
    const WrittenValues& written = host_.writtenValues();
    for (int button = 0; button < keyCount(); ++button) {
        const WrittenValues::Loop loop = written.loop(button);
        ButtonMode& b = at(button);
        // A value already known wins over the remembered one: with 300 sent since, a remembered
        // 250 is ignored.
        if (loop.interval && !b.interval.known())
            b.interval.read(*loop.interval);
        if (loop.count && !b.count.known())
            b.count.read(*loop.count);
    }
    showCurrent();
    finishLoopTextEditing();
}

// Walks the entries and not keyCount(), so buttons that the next device may not have are cleared
// too. Edits stay.
void KeyModeConfig::forgetDevice() {
    for (auto& [button, b] : buttons_) {
        b.mode.device.reset();
        b.interval.device.reset();
        b.count.device.reset();
    }
    // Has to follow the reset: it skips values that are known, so the old device's numbers would
    // otherwise remain.
    takeWrittenValues();
    emit editsChanged();
}

// Asks for the mode alone, as there is no read for the loop values.
QCoro::Task<void> KeyModeConfig::readForButton() {
    auto read = readKeyMode(currentButton());
    co_await read;
}

QCoro::Task<bool> KeyModeConfig::readKeyMode(int button) {
    // Logs the raw reply before decoding it, so an accepted reply leaves a trace as well. A
    // refused one is logged again field by field, and its empty result changes nothing.
    const auto parse = [](const protocol::Bytes& reply) {
        logLine(QStringLiteral("0x10r: len=%1 raw=%2")
                    .arg(reply.size())
                    .arg(QString::fromStdString(protocol::hexDump(reply))));
        const auto mode = protocol::parseKeyModeReply(reply);
        if (!mode) {
            using namespace protocol::reply;
            logLine(QStringLiteral("0x10r: ok=%1 dir=0x%2 cmd=0x%3 st=0x%4")
                        .arg(_ok(reply, protocol::kDirRead, 0x10) ? "true" : "false")
                        .arg(QString::number(_dir(reply), 16))
                        .arg(QString::number(_cmd(reply), 16))
                        .arg(QString::number(_st(reply), 16)));
        }
        return mode;
    };
    return readInto(protocol::readKeyModeRequest(wireButton(button)), QStringLiteral("0x10r"),
                    parse, [this, button](int mode) {
                        at(button).mode.read(mode);
                        logLine(QStringLiteral("0x10r: mode=%1").arg(mode));
                        touched(false);
                    });
}

QCoro::Task<bool> KeyModeConfig::sendMode(int button, int mode) {
    // Any mode byte the device reported goes back as it came, 7 included.
    auto op = link_.send(
        protocol::writeKeyModeRequest(wireButton(button), static_cast<std::uint8_t>(mode)),
        QStringLiteral("0x10w"), [this, button, mode] {
            // Puts the mode in the device layer and keeps the edit, the state
            // modeAppliedNotStored() looks for.
            at(button).mode.sent(mode);
            touched(false);
        });
    co_return co_await op;
}

QCoro::Task<bool> KeyModeConfig::sendInterval(int button, std::int64_t interval) {
    // Awaited before the frame, because the written values are kept per device and the callback
    // below files the interval there.
    auto learning = host_.writtenValues().learnDevice();
    co_await learning;
    auto op = link_.send(protocol::writeMacroLoopIntervalRequest(
                             wireButton(button), static_cast<std::uint32_t>(interval)),
                         QStringLiteral("0x11w"), [this, button, interval] {
                             at(button).interval.sent(interval);
                             // This is the one lasting record of the interval; without it the
                             // value would be unknown the next time the device is connected.
                             host_.writtenValues().rememberLoopInterval(button, interval);
                             touched(false);
                         });
    co_return co_await op;
}

QCoro::Task<bool> KeyModeConfig::sendCount(int button, std::int64_t count) {
    // Needed first for the same reason as in sendInterval().
    auto learning = host_.writtenValues().learnDevice();
    co_await learning;
    auto op = link_.send(
        protocol::writeMacroLoopCountRequest(wireButton(button), static_cast<std::uint32_t>(count)),
        QStringLiteral("0x12w"), [this, button, count] {
            at(button).count.sent(count);
            host_.writtenValues().rememberLoopCount(button, count);
            touched(false);
        });
    co_return co_await op;
}

QCoro::Task<bool> KeyModeConfig::writeKeyMode(int button, int mode) {
    // The layer is passed by reference and used after the wait; entries of the std::map stay where
    // they are, so it remains valid.
    return ownWrite(sendMode(button, mode), at(button).mode, mode);
}

QCoro::Task<bool> KeyModeConfig::writeMacroLoopInterval(int button, std::int64_t interval) {
    // Clamped once up front, so the frame, the remembered value and the comparison with the edit
    // share one number: -20 is 0 in all three.
    interval = clampInterval(interval);
    return ownWrite(sendInterval(button, interval), at(button).interval, interval);
}

QCoro::Task<bool> KeyModeConfig::writeMacroLoopCount(int button, std::int64_t count) {
    count = clampCount(count);
    return ownWrite(sendCount(button, count), at(button).count, count);
}

// Changes the edit alone and sends nothing; applyKeyMode() is the one that also lets the device
// work in the mode.
void KeyModeConfig::setKeyMode(int mode) {
    const int button = currentButton();
    at(button).mode.setEdit(mode);
    touched(true);
}

QCoro::Task<bool> KeyModeConfig::applyKeyMode(int mode) {
    // The device works in the mode from its frame on, but forgets it at its
    // next restart: the choice stays an edit until a save stores it.
    const int button = currentButton();
    at(button).mode.setEdit(mode);
    touched(true);
    auto sending = sendMode(button, mode);
    const bool sent = co_await sending;
    // Told a second time because the send refreshes without it, and editsAppliedNotStored() may
    // have turned true with the frame. If the frame failed, the edit simply remains unsent.
    emit editsChanged();
    co_return sent;
}

// With 0 on the device and 2 chosen this is false; once the frame with 2 is out it is true, until
// the save marks the edit saved.
bool KeyModeConfig::modeAppliedNotStored(int button) const {
    const auto found = buttons_.find(button);
    if (found == buttons_.end())
        return false;
    const Layered<int>& mode = found->second.mode;
    return mode.edited() && mode.device == mode.edit;
}

// A pending loop edit makes this false even when the mode has gone out, since a store alone is
// then not taken as enough.
bool KeyModeConfig::editsAppliedNotStored(int button) const {
    return modeAppliedNotStored(button) && !intervalEdited(button) && !countEdited(button);
}

void KeyModeConfig::setMacroLoopInterval(std::int64_t value) {
    const int button = currentButton();
    at(button).interval.setEdit(clampInterval(value));
    touched(true);
    // Read back after touched(), when the shown number is the clamped edit: a value of -5 puts 0
    // in the field.
    macroLoopIntervalText->setText(QString::number(macroLoopInterval()));
}

void KeyModeConfig::setMacroLoopCount(std::int64_t value) {
    const int button = currentButton();
    at(button).count.setEdit(clampCount(value));
    touched(true);
    macroLoopCountText->setText(QString::number(macroLoopCount()));
}

// Rewriting the text on every keystroke would fight the person typing: a
// cleared "100" would come back at once and "250" typed after it would read
// "100250". The text stays as typed until editing ends.
void KeyModeConfig::setMacroLoopIntervalFromText(const QString& text) {
    // The field echoing what this feature just showed is not an edit.
    if (text == macroLoopIntervalText->text())
        return;
    macroLoopIntervalText->setText(text);
    const int button = currentButton();
    // Text that parseDecimal() refuses counts as 100. The number changes at once, while the field
    // keeps the typed text until editing ends.
    at(button).interval.setEdit(clampInterval(parseDecimal(text).value_or(kDefaultLoopInterval)));
    touched(true);
}

void KeyModeConfig::setMacroLoopCountFromText(const QString& text) {
    if (text == macroLoopCountText->text())
        return;
    macroLoopCountText->setText(text);
    const int button = currentButton();
    // Refused text counts as 1, and so does a typed 0, which the clamp raises.
    at(button).count.setEdit(clampCount(parseDecimal(text).value_or(kDefaultLoopCount)));
    touched(true);
}

void KeyModeConfig::finishLoopTextEditing() {
    macroLoopIntervalText->setText(QString::number(macroLoopInterval()));
    macroLoopCountText->setText(QString::number(macroLoopCount()));
}

bool KeyModeConfig::hasEdits(int button) const {
    const auto found = buttons_.find(button);
    if (found == buttons_.end())
        return false;
    const ButtonMode& b = found->second;
    return b.mode.edited() || b.interval.edited() || b.count.edited();
}

void KeyModeConfig::discardEdits(int button) {
    if (!hasEdits(button))
        return;
    ButtonMode& b = at(button);
    b.mode.discard();
    b.interval.discard();
    b.count.discard();
    touched(true);
    // The two fields belong to the current button. Rewriting them after dropping another button's
    // edits would overwrite what is being typed.
    if (button == currentButton())
        finishLoopTextEditing();
}

QCoro::Task<bool> KeyModeConfig::saveKeyModeConfig() {
    // What the fields show is what goes out: text still being typed is
    // replaced by the number it stands for before anything is written.
    finishLoopTextEditing();
    const int button = currentButton();
    // Button and values are taken here, before the first frame, so the save stays with them if
    // another button is chosen meanwhile.
    auto saving = storeAndMarkSaved(writeButton(button, shownFor(button)));
    co_return co_await saving;
}

QCoro::Task<std::optional<WrittenEdits>> KeyModeConfig::writeEdits(int button) {
    // Success with nothing written, as opposed to std::nullopt for a failed frame.
    if (!hasEdits(button))
        co_return WrittenEdits{};
    auto writing = writeButton(button, shownFor(button));
    co_return co_await writing;
}

QCoro::Task<std::optional<WrittenEdits>> KeyModeConfig::writeButton(int button, Values values) {
    // Each step waits for the previous one; the first that fails ends the
    // sequence, so a half-written configuration is never stored in flash.
    // The loop values go out when the mode uses them, and whatever the mode
    // when the person edited them: the device takes them in every mode, and
    // an edit is never dropped by a save.
    const bool withInterval = values.mode > 1 || intervalEdited(button);
    // Mode 1 without loop edits sends one frame, mode 3 adds the interval, mode 2 adds both, and
    // mode 0 with an edited count sends mode and count. Both flags are settled before the first
    // wait, so an edit made during the save does not change which frames go out.
    const bool withCount = values.mode == 2 || countEdited(button);
    auto modeWrite = sendMode(button, values.mode);
    if (!co_await modeWrite)
        co_return std::nullopt;
    if (withInterval) {
        // Edits are clamped already, but a value taken over from WrittenValues is not, so the
        // limit is applied again.
        auto intervalWrite = sendInterval(button, clampInterval(values.interval));
        if (!co_await intervalWrite)
            co_return std::nullopt;
    }
    if (withCount) {
        auto countWrite = sendCount(button, clampCount(values.count));
        if (!co_await countWrite)
            co_return std::nullopt;
    }
    WrittenEdits written;
    // The loop values cannot be read back; the mode can.
    written.settings.push_back({"mode", button, settingValue(values.mode)});
    // Once stored, the mode and the loop values written are on the device;
    // an edit made meanwhile stays.
    written.markSaved = [this, button, values, withInterval, withCount] {
        ButtonMode& b = at(button);
        b.mode.saved(values.mode);
        // A loop value that was not sent must not be marked: an interval edited while the frames
        // were going out would otherwise be taken as stored.
        if (withInterval)
            b.interval.saved(values.interval);
        if (withCount)
            b.count.saved(values.count);
        touched(true);
        // Another button may be shown by now, and its fields are not this save's to rewrite.
        if (button == currentButton())
            finishLoopTextEditing();
    };
    co_return written;
}

} // namespace pttkeys
