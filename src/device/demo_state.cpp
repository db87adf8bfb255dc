// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/demo_state.h"

#include "device/files/own_file.h"
#include "emulator/legacy_device.h"
#include "emulator/multi_button_device.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <limits>

namespace pttkeys {

namespace {

using emulator::Bytes;

// Bytes as a list of numbers; reading clamps nothing, it refuses.
QJsonArray bytesJson(const auto& bytes) {
    // The loop variable turns each element into an unsigned byte, so a char of -23 is stored as
    // 233 and stays inside the 0 to 255 that bytesField accepts.
    QJsonArray array;
    for (const std::uint8_t b : bytes)
        array.append(b);
    return array;
}

// A whole number in [0, max]; false for anything else.
bool number(const QJsonValue& value, double max, double& out) {
    // A missing key, a string or a boolean ends here, and `out` keeps its value.
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    // The range is tested before the cast, because converting a double that does not fit the
    // integer is undefined. The round trip then catches fractions: 2.5 becomes 2, which differs,
    // so it is refused.
    if (d < 0 || d > max || d != static_cast<double>(static_cast<std::int64_t>(d)))
        return false;
    out = d;
    return true;
}

// The limit comes from the type of the field, so 256 for an eight-bit field is refused instead of
// wrapping to 0. A missing key is refused too, which makes every field read this way mandatory.
template <typename T> bool field(const QJsonObject& object, const char* key, T& out) {
    double d = 0;
    if (!number(object.value(QLatin1String(key)),
                static_cast<double>(std::numeric_limits<T>::max()), d))
        return false;
    out = static_cast<T>(d);
    return true;
}

bool bytesField(const QJsonValue& value, std::size_t size, auto& out) {
    const QJsonArray array = value.toArray();
    // toArray() turns anything that is not an array into an empty one, so the size alone would let
    // a missing value pass when `size` is 0; isArray() tells the two apart.
    if (!value.isArray() || static_cast<std::size_t>(array.size()) != size)
        return false;
    // `out` must already have `size` elements. A bad element stops the loop with the earlier ones
    // already written, so callers pass a copy or a temporary.
    for (std::size_t i = 0; i < size; ++i) {
        double d = 0;
        if (!number(array.at(static_cast<qsizetype>(i)), 255, d))
            return false;
        out[i] = static_cast<std::uint8_t>(d);
    }
    return true;
}

// The keys written here must stay the same as those in readSettings, which refuses a file that
// lacks one of them.
QJsonObject settingsJson(const emulator::MultiButtonSettings& s) {
    QJsonArray buttons;
    for (const emulator::ButtonState& b : s.buttons) {
        QJsonArray slotList;
        // double() picks one QJsonValue constructor for the delay, and a double holds whole
        // numbers up to 2^53 exactly.
        for (const emulator::MacroSlot& slot : b.macroSlots)
            slotList.append(QJsonObject{{QStringLiteral("reportId"), slot.reportId},
                                        {QStringLiteral("delayMs"), double(slot.delayMs)},
                                        {QStringLiteral("dataLength"), slot.dataLength},
                                        {QStringLiteral("data"), bytesJson(slot.data)}});
        buttons.append(
            QJsonObject{{QStringLiteral("keyMode"), b.keyMode},
                        {QStringLiteral("loopInterval"), double(b.loopInterval)},
                        {QStringLiteral("loopCount"), double(b.loopCount)},
                        {QStringLiteral("macroSlots"), slotList},
                        {QStringLiteral("lighting"),
                         QJsonObject{{QStringLiteral("mode"), b.lighting.mode},
                                     {QStringLiteral("colour"), bytesJson(b.lighting.colour)},
                                     {QStringLiteral("brightness"), b.lighting.brightness},
                                     {QStringLiteral("delayMs"), b.lighting.delayMs}}}});
    }
    QJsonArray colours;
    for (const emulator::Rgb& c : s.statusColours)
        colours.append(bytesJson(c));
    return {{QStringLiteral("buttons"), buttons},
            {QStringLiteral("blePower"), s.blePower},
            {QStringLiteral("bleName"), bytesJson(s.bleName)},
            {QStringLiteral("autoShutdownSeconds"), s.autoShutdownSeconds},
            {QStringLiteral("language"), s.language},
            {QStringLiteral("statusColours"), colours}};
}

// Reads what settingsJson wrote into `s`, whose shape (buttons, slotList) is
// the device's own: a file for another shape is refused.
bool readSettings(const QJsonObject& json, emulator::MultiButtonSettings& s) {
    // `s` is filled while reading, so after a false it may be half changed; load passes copies for
    // that reason. A missing list reads as empty and fails the count check.
    const QJsonArray buttons = json.value(QStringLiteral("buttons")).toArray();
    if (static_cast<std::size_t>(buttons.size()) != s.buttons.size())
        return false;
    for (std::size_t i = 0; i < s.buttons.size(); ++i) {
        emulator::ButtonState& b = s.buttons[i];
        const QJsonObject button = buttons.at(static_cast<qsizetype>(i)).toObject();
        const QJsonArray slotList = button.value(QStringLiteral("macroSlots")).toArray();
        // Checked before the loop, so that each slot of the device has its own entry in the file.
        if (static_cast<std::size_t>(slotList.size()) != b.macroSlots.size())
            return false;
        for (std::size_t n = 0; n < b.macroSlots.size(); ++n) {
            const QJsonObject slot = slotList.at(static_cast<qsizetype>(n)).toObject();
            emulator::MacroSlot& m = b.macroSlots[n];
            if (!field(slot, "reportId", m.reportId) || !field(slot, "delayMs", m.delayMs) ||
                !field(slot, "dataLength", m.dataLength) ||
                !bytesField(slot.value(QStringLiteral("data")), m.data.size(), m.data))
                return false;
        }
        // Missing lighting gives an empty object, and the field checks below then refuse the file.
        const QJsonObject light = button.value(QStringLiteral("lighting")).toObject();
        if (!field(button, "keyMode", b.keyMode) ||
            !field(button, "loopInterval", b.loopInterval) ||
            !field(button, "loopCount", b.loopCount) || !field(light, "mode", b.lighting.mode) ||
            !bytesField(light.value(QStringLiteral("colour")), 3, b.lighting.colour) ||
            !field(light, "brightness", b.lighting.brightness) ||
            !field(light, "delayMs", b.lighting.delayMs))
            return false;
    }
    const QJsonArray name = json.value(QStringLiteral("bleName")).toArray();
    // The name's length comes from the file and not from the device, so it is bounded before the
    // buffer is sized by it.
    if (name.size() > 64)
        return false;
    // bytesField writes by index and needs the room beforehand. With no "bleName" the size is 0,
    // and its isArray() test still refuses the file.
    s.bleName.assign(static_cast<std::size_t>(name.size()), '\0');
    if (!bytesField(json.value(QStringLiteral("bleName")), s.bleName.size(), s.bleName))
        return false;
    const QJsonArray colours = json.value(QStringLiteral("statusColours")).toArray();
    // Exactly four colours of three bytes each, matching the fixed loop below.
    if (colours.size() != 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (!bytesField(colours.at(static_cast<qsizetype>(i)), 3, s.statusColours[i]))
            return false;
    return field(json, "blePower", s.blePower) &&
           field(json, "autoShutdownSeconds", s.autoShutdownSeconds) &&
           field(json, "language", s.language);
}

QJsonObject legacyJson(const emulator::LegacyDevice& device) {
    QJsonArray buttons;
    // The device numbers its buttons from 1, while the array starts at 0: element 0 holds button
    // 1. readLegacy adds the 1 back.
    for (int button = 1; button <= device.buttonCount(); ++button) {
        const emulator::LegacyAssignment a = device.assignment(button);
        buttons.append(QJsonObject{{QStringLiteral("workMode"), a.workMode},
                                   {QStringLiteral("lengthByte"), a.lengthByte},
                                   {QStringLiteral("dataType"), a.dataType},
                                   {QStringLiteral("data"), bytesJson(a.data)}});
    }
    return {{QStringLiteral("kind"), QStringLiteral("legacy")},
            {QStringLiteral("buttons"), buttons}};
}

bool readLegacy(const QJsonObject& json, emulator::LegacyDevice& device) {
    const QJsonArray buttons = json.value(QStringLiteral("buttons")).toArray();
    if (buttons.size() != device.buttonCount())
        return false;
    // All assignments are gathered first and handed to the device only after the last one is read,
    // so a bad third button does not leave the first two changed.
    std::vector<emulator::LegacyAssignment> read;
    for (const QJsonValue& value : buttons) {
        const QJsonObject button = value.toObject();
        emulator::LegacyAssignment a;
        const qsizetype length = button.value(QStringLiteral("data")).toArray().size();
        // As with the name above, the length is the file's own and is bounded before it sizes a
        // buffer.
        if (length > 64)
            return false;
        a.data.assign(static_cast<std::size_t>(length), 0);
        if (!field(button, "workMode", a.workMode) || !field(button, "lengthByte", a.lengthByte) ||
            !field(button, "dataType", a.dataType) ||
            !bytesField(button.value(QStringLiteral("data")), a.data.size(), a.data))
            return false;
        read.push_back(std::move(a));
    }
    // Nothing can be refused from here on; element 0 goes to button 1.
    for (std::size_t i = 0; i < read.size(); ++i)
        device.setAssignment(static_cast<int>(i) + 1, read[i]);
    return true;
}

// The one misbehaviour a state file can switch on, so that a person (or a
// script) can watch the tool meet a device that takes writes and keeps
// nothing of them.
const QLatin1String kMisbehave("misbehave");
// Both save and readMisbehaviour use this value, so what one writes the other recognises.
const QLatin1String kIgnoreWrites("ignoreWrites");

// Reads the file's misbehaviour into the firmware. An unknown one leaves the
// device behaving as usual; the returned note says so.
QString readMisbehaviour(const QJsonObject& json, emulator::DeviceFirmware& firmware) {
    const QJsonValue value = json.value(kMisbehave);
    // Starts from the present faults so that the others are kept. ignoreWrites is set either way:
    // loading a file without the key switches it off.
    emulator::Faults faults = firmware.faults();
    faults.ignoreWrites = value == kIgnoreWrites;
    firmware.setFaults(faults);
    // Only an absent key or the known name passes without a note. A JSON null is not undefined, so
    // it is reported as a value that is no name.
    if (value.isUndefined() || faults.ignoreWrites)
        return {};
    // A name is shown as far as it fits on a line; anything else is not one.
    const QString asked = value.isString() ? QStringLiteral("\"%1\"").arg(value.toString().left(40))
                                           : QStringLiteral("a value that is no name");
    // Both texts go in with a single arg() call, so a "%2" inside the name from the file is not
    // taken for a placeholder.
    return QStringLiteral("it asks for the misbehaviour %1, which the demo device does not know "
                          "(it knows \"%2\"); the device behaves as usual")
        .arg(asked, kIgnoreWrites);
}

} // namespace

// Qt builds this folder from the organisation and application names, so two programs reach the
// same file only when those agree. The kind "multi" gives demo-multi.json.
QString DemoState::defaultPath(const QString& kind) {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/demo-%1.json").arg(kind);
}

bool DemoState::load(const QString& path, emulator::DeviceFirmware& firmware, QString& reason) {
    // A state file is a few kilobytes; anything far larger is not one.
    const OwnFile::Read file = OwnFile::read(path, 1 << 20);
    // No file means a new device: the firmware and `reason` are left as they are.
    if (std::holds_alternative<OwnFile::Missing>(file))
        return true;
    if (const auto* why = std::get_if<QString>(&file)) {
        reason = *why;
        return false;
    }
    QJsonParseError error;
    // object() is empty when parsing failed, and also when the text is valid JSON of another
    // shape, such as a list. The first case is caught just below, the second by the check of
    // "kind".
    const QJsonObject json = QJsonDocument::fromJson(std::get<QByteArray>(file), &error).object();
    if (error.error != QJsonParseError::NoError) {
        reason = error.errorString();
        return false;
    }
    bool read = false;
    if (auto* multi = dynamic_cast<emulator::MultiButtonDevice*>(&firmware)) {
        // Copies of the device's own settings give readSettings the expected numbers of buttons
        // and slots, and keep a half-read file away from the device.
        emulator::MultiButtonSettings working = multi->working();
        emulator::MultiButtonSettings flash = multi->flash();
        // Both parts must be readable before either is applied; a good "working" with a bad
        // "flash" changes nothing.
        read = json.value(QStringLiteral("kind")) == QLatin1String("multi") &&
               readSettings(json.value(QStringLiteral("working")).toObject(), working) &&
               readSettings(json.value(QStringLiteral("flash")).toObject(), flash);
        if (read) {
            // A device switched off in the last run is switched on again:
            // it starts from what its flash holds.
            const bool wasOn = json.value(QStringLiteral("poweredOn")).toBool(true);
            // A file without "poweredOn" counts as switched on, so its working settings are used.
            multi->setFlash(flash);
            multi->setWorking(wasOn ? working : flash);
        }
    } else if (auto* legacy = dynamic_cast<emulator::LegacyDevice*>(&firmware)) {
        // The device is passed directly here, since readLegacy changes it only after the whole
        // file has been accepted.
        read = json.value(QStringLiteral("kind")) == QLatin1String("legacy") &&
               readLegacy(json, *legacy);
    }
    // Firmware of neither type also ends here, unchanged, because `read` was never set.
    if (!read) {
        reason = QStringLiteral("not the state of this kind of demo device");
        return false;
    }
    // This replaces the caller's text, with an empty string when there is nothing to tell. A true
    // result with a reason is therefore a note and not a failure; makeDemoBackend words its
    // warning by that difference.
    reason = readMisbehaviour(json, firmware);
    return true;
}

bool DemoState::save(const QString& path, const emulator::DeviceFirmware& firmware,
                     QString& reason) {
    // Firmware of neither type returns true below without touching the file, so an observer that
    // saves after each report sees no failure.
    QJsonObject json;
    if (const auto* multi = dynamic_cast<const emulator::MultiButtonDevice*>(&firmware))
        json = {{QStringLiteral("kind"), QStringLiteral("multi")},
                {QStringLiteral("working"), settingsJson(multi->working())},
                {QStringLiteral("flash"), settingsJson(multi->flash())},
                {QStringLiteral("poweredOn"), multi->isPoweredOn()}};
    else if (const auto* legacy = dynamic_cast<const emulator::LegacyDevice*>(&firmware))
        json = legacyJson(*legacy);
    else
        return true;
    // The file is replaced whole, so a switch set there by hand would be lost at the first save if
    // it were not written back.
    if (firmware.faults().ignoreWrites)
        json.insert(kMisbehave, kIgnoreWrites);
    // QJsonObject keeps its keys sorted, so equal states give equal bytes, and an unchanged state
    // can be recognised by comparing them with the file.
    const QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Compact);
    // On a first run the application's data folder may not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const auto failure = OwnFile::write(path, bytes)) {
        reason = *failure;
        return false;
    }
    return true;
}

} // namespace pttkeys
