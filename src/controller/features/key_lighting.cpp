// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/key_lighting.h"

#include "controller/choice_labels.h"
#include "controller/device_link.h"
#include "controller/logging.h"
#include "protocol/key_lighting.h"
#include "protocol/reply.h"

namespace pttkeys {

namespace {
// Holds a map from button to layered values, the device's value under the person's edit, and
// copies the current button's entry into the observables the screen reads. Setters change the edit
// layer, while replies and frames that went out change the device layer; both paths end in
// touched(), which refreshes what is shown. A save runs through writeButton(): four frames in a
// row, then the store and read-back of the base class, and at last markSaved. Reads and sends
// carry their button number along, so choosing another button meanwhile does not redirect them.
std::uint8_t wireButton(int button) {
    // These commands take the index from 0, unchanged.
    return static_cast<std::uint8_t>(button);
}
} // namespace

// The watch on the edited button refreshes the shown values at once from the map, before any read
// of the new button has answered.
KeyLighting::KeyLighting(FeatureHost& host, QObject* parent) : Feature(host, parent) {
    tellChangesOf(rgbMode_);
    tellChangesOf(rgbColor_);
    tellChangesOf(rgbBrightness_);
    tellChangesOf(rgbDelay_);
    host.editedButton().watch([this](int) { showCurrent(); });
}

QStringList KeyLighting::rgbModeNames() {
    QStringList names;
    for (const char* key : kLightingEffectLabels)
        names << QLatin1String(key);
    return names;
}

// Looks up with find() and not at(), which would add an entry for a button that was merely asked
// about. Each field falls back on its own: with only the mode read, the brightness still shows as
// 5 and the delay as 500.
KeyLighting::Values KeyLighting::shownFor(int button) const {
    const Values fallback;
    const auto found = buttons_.find(button);
    if (found == buttons_.end())
        return fallback;
    const ButtonLighting& b = found->second;
    return {b.mode.shownOr(fallback.mode), b.color.shownOr(fallback.color),
            b.brightness.shownOr(fallback.brightness), b.delay.shownOr(fallback.delay)};
}

// Skips the edit layer: with 3 reported and 8 edited as brightness, this gives 3 where shownFor()
// gives 8.
KeyLighting::Values KeyLighting::deviceFor(int button) const {
    const Values fallback;
    const auto found = buttons_.find(button);
    if (found == buttons_.end())
        return fallback;
    const ButtonLighting& b = found->second;
    return {b.mode.device.value_or(fallback.mode), b.color.device.value_or(fallback.color),
            b.brightness.device.value_or(fallback.brightness),
            b.delay.device.value_or(fallback.delay)};
}

// The batch turns up to four changed values into one `changed`. When the touched button is not the
// current one, the same values are set again and nothing is told.
void KeyLighting::showCurrent() {
    const Values shown = shownFor(currentButton());
    const Batch batch(*this);
    rgbMode_.set(shown.mode);
    rgbColor_.set(shown.color);
    rgbBrightness_.set(shown.brightness);
    rgbDelay_.set(shown.delay);
}

// The shown values are refreshed first, so whoever hears editsChanged already reads the new ones.
void KeyLighting::touched(bool editsToo) {
    showCurrent();
    if (editsToo)
        emit editsChanged();
}

// ---- edits ---------------------------------------------------------------------

void KeyLighting::setRgbMode(int mode) {
    const int button = currentButton();
    at(button).mode.setEdit(mode);
    touched(true);
}

void KeyLighting::setRgbColor(const RgbColor& color) {
    const int button = currentButton();
    at(button).color.setEdit(color);
    touched(true);
}

void KeyLighting::setRgbBrightness(int level) {
    const int button = currentButton();
    // Clamped before it becomes an edit, so the edit equals what the frame will carry: 14 is kept
    // as 10.
    at(button).brightness.setEdit(protocol::clampRgbBrightness(level));
    touched(true);
}

void KeyLighting::setRgbDelay(int delayMs) {
    const int button = currentButton();
    // A delay of 0 becomes an edit of 1 and 70000 one of 65535, the ends of what the frame can
    // carry.
    at(button).delay.setEdit(protocol::clampRgbDelay(delayMs));
    touched(true);
}

bool KeyLighting::hasEdits(int button) const {
    const auto found = buttons_.find(button);
    if (found == buttons_.end())
        return false;
    const ButtonLighting& b = found->second;
    return b.mode.edited() || b.color.edited() || b.brightness.edited() || b.delay.edited();
}

void KeyLighting::discardEdits(int button) {
    // Leaving early keeps at() from creating an entry and editsChanged from being told when
    // nothing was dropped.
    if (!hasEdits(button))
        return;
    ButtonLighting& b = at(button);
    b.mode.discard();
    b.color.discard();
    b.brightness.discard();
    b.delay.discard();
    touched(true);
}

// Clears the device layer of all buttons and leaves the edit layer alone. A button without edits
// then shows the defaults of `Values` until it is read again.
void KeyLighting::forgetDevice() {
    for (auto& [button, b] : buttons_) {
        b.mode.device.reset();
        b.color.device.reset();
        b.brightness.device.reset();
        b.delay.device.reset();
    }
    touched(true);
}

// ---- reads ---------------------------------------------------------------------

QCoro::Task<void> KeyLighting::readForButton() {
    auto read = readButton(currentButton());
    co_await read;
}

// Reads one after another and goes on after a failure, so one bad reply does not cost the other
// three values. The result is true only if all four came back good.
QCoro::Task<bool> KeyLighting::readButton(int button) {
    auto mode = readRgbMode(button);
    bool all = co_await mode;
    auto color = getRgbSetting(button);
    // The await stands left of && on purpose: written as `all && co_await color`, a failed mode
    // read would skip this one.
    all = co_await color && all;
    auto brightness = readRgbBrightness(button);
    all = co_await brightness && all;
    auto delay = readRgbDelay(button);
    all = co_await delay && all;
    co_return all;
}

QCoro::Task<bool> KeyLighting::readRgbMode(int button) {
    return readInto(protocol::readRgbModeRequest(wireButton(button)), QStringLiteral("0x14r"),
                    protocol::parseRgbModeReply, [this, button](int mode) {
                        // The reply belongs to the button captured with the request, which need
                        // not be the current one by the time it arrives.
                        at(button).mode.read(mode);
                        touched(false);
                    });
}

QCoro::Task<bool> KeyLighting::getRgbSetting(int button) {
    return readInto(protocol::getRgbSettingRequest(wireButton(button)), QStringLiteral("0x15r"),
                    protocol::parseRgbSettingReply, [this, button](const auto& colour) {
                        at(button).color.read(RgbColor::fromBytes(colour));
                        touched(false);
                    });
}

QCoro::Task<bool> KeyLighting::readRgbBrightness(int button) {
    // The parser already keeps the level in 1..10 (0 -> 1).
    return readInto(protocol::readRgbBrightnessRequest(wireButton(button)), QStringLiteral("0x1Br"),
                    protocol::parseRgbBrightnessReply, [this, button](int level) {
                        at(button).brightness.read(level);
                        touched(false);
                    });
}

QCoro::Task<bool> KeyLighting::readRgbDelay(int button) {
    // Wraps the protocol's parser to log a refused reply; the empty result then makes readInto()
    // store nothing and report false.
    const auto parse = [](const protocol::Bytes& reply) {
        const auto delay = protocol::parseRgbDelayReply(reply);
        if (!delay) {
            const bool ok = protocol::reply::_ok(reply, protocol::kDirRead, 0x16);
            logLine(QStringLiteral("0x16r: ok=%1 len=%2")
                        .arg(ok ? QStringLiteral("true") : QStringLiteral("false"))
                        .arg(reply.size()));
        }
        return delay;
    };
    return readInto(protocol::readRgbDelayRequest(wireButton(button)), QStringLiteral("0x16r"),
                    parse, [this, button](int delay) {
                        // Stored as reported, 0 included; the write sends at least 1.
                        at(button).delay.read(delay);
                        logLine(QStringLiteral("0x16r: val=%1").arg(delay));
                        touched(false);
                    });
}

// ---- writes --------------------------------------------------------------------

QCoro::Task<bool> KeyLighting::sendMode(int button, int mode) {
    // The number goes out as it is, even one above the known effects.
    auto op = link_.send(
        protocol::writeRgbModeRequest(wireButton(button), static_cast<std::uint8_t>(mode)),
        QStringLiteral("0x14w"), [this, button, mode] {
            // Fills the device layer while the edit stays in place: a frame that is out is not yet
            // stored, and the edit is cleared by saved() later.
            at(button).mode.sent(mode);
            touched(false);
        });
    co_return co_await op;
}

QCoro::Task<bool> KeyLighting::sendColor(int button, RgbColor color) {
    auto op = link_.send(protocol::sendRgbSettingRequest(wireButton(button), color.toBytes()),
                         QStringLiteral("0x15w"), [this, button, color] {
                             at(button).color.sent(color);
                             touched(false);
                         });
    co_return co_await op;
}

QCoro::Task<bool> KeyLighting::sendBrightness(int button, int level) {
    auto op = link_.send(protocol::writeRgbBrightnessRequest(wireButton(button), level),
                         QStringLiteral("0x1Bw"), [this, button, level] {
                             // Records the level as the device keeps it and not as it was asked
                             // for: a level of 0 is noted as 1.
                             at(button).brightness.sent(protocol::clampRgbBrightness(level));
                             touched(false);
                         });
    co_return co_await op;
}

QCoro::Task<bool> KeyLighting::sendDelay(int button, int delayMs) {
    // A reported 0 goes out as 1: the request keeps the delay in 1..65535.
    auto op = link_.send(protocol::writeRgbDelayRequest(wireButton(button), delayMs),
                         QStringLiteral("0x16w"), [this, button, delayMs] {
                             at(button).delay.sent(protocol::clampRgbDelay(delayMs));
                             touched(false);
                         });
    co_return co_await op;
}

QCoro::Task<bool> KeyLighting::writeRgbMode(int button, int mode) {
    // The reference to the layer is held across the wait for the frame. That works because
    // std::map does not move its entries and nothing in this class erases one.
    return ownWrite(sendMode(button, mode), at(button).mode, mode);
}

QCoro::Task<bool> KeyLighting::sendRgbSetting(int button, RgbColor color) {
    return ownWrite(sendColor(button, color), at(button).color, color);
}

QCoro::Task<bool> KeyLighting::writeRgbBrightness(int button, int level) {
    // The last argument is the clamped level, as edits are kept clamped too: a write of 12 has to
    // match an edit of 10 to count as having delivered it.
    return ownWrite(sendBrightness(button, level), at(button).brightness,
                    protocol::clampRgbBrightness(level));
}

QCoro::Task<bool> KeyLighting::writeRgbDelay(int button, int delayMs) {
    return ownWrite(sendDelay(button, delayMs), at(button).delay, protocol::clampRgbDelay(delayMs));
}

QCoro::Task<bool> KeyLighting::saveRgbSettings() {
    // One button and one set of values for the whole save, taken when it is
    // asked for, even if another button is chosen meanwhile.
    const int button = currentButton();
    // Sends all four values even when none was edited, unlike writeEdits(), which has nothing to
    // send then.
    auto saving = storeAndMarkSaved(writeButton(button, shownFor(button)));
    co_return co_await saving;
}

QCoro::Task<std::optional<WrittenEdits>> KeyLighting::writeEdits(int button) {
    // An empty WrittenEdits means success with nothing to store; std::nullopt is kept for a frame
    // that did not go out.
    if (!hasEdits(button))
        co_return WrittenEdits{};
    auto writing = writeButton(button, shownFor(button));
    co_return co_await writing;
}

// Takes the values by copy, so edits made between two frames do not mix into this save. If the
// colour frame fails, the mode already sent stays noted as the device's, but no edit is marked
// saved and the caller gets nothing to store.
QCoro::Task<std::optional<WrittenEdits>> KeyLighting::writeButton(int button, Values values) {
    auto mode = sendMode(button, values.mode);
    if (!co_await mode)
        co_return std::nullopt;
    auto color = sendColor(button, values.color);
    if (!co_await color)
        co_return std::nullopt;
    auto brightness = sendBrightness(button, values.brightness);
    if (!co_await brightness)
        co_return std::nullopt;
    auto delay = sendDelay(button, values.delay);
    if (!co_await delay)
        co_return std::nullopt;
    // What went out, as the device keeps it, is what it should report.
    const Values sent = deviceFor(button);
    WrittenEdits written;
    // The read-back compares against these. A shown delay of 0 went out as 1, so 1 is expected
    // here; expecting 0 would report a difference that is none.
    written.settings = {{"rgb-mode", button, settingValue(sent.mode)},
                        {"rgb-color", button, settingValue(sent.color.toBytes())},
                        {"rgb-brightness", button, settingValue(sent.brightness)},
                        {"rgb-speed", button, settingValue(sent.delay)}};
    // Runs after the store and read-back, perhaps long after the frames, so it looks the button up
    // again and names the values that were sent, not those shown by then. The feature must still
    // exist when it is called.
    written.markSaved = [this, button, values] {
        ButtonLighting& b = at(button);
        b.mode.saved(values.mode);
        b.color.saved(values.color);
        b.brightness.saved(values.brightness);
        b.delay.saved(values.delay);
        touched(true);
    };
    co_return written;
}

} // namespace pttkeys
