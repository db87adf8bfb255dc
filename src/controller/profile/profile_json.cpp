// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/profile_json.h"

#include "controller/profile/profile_limits.h"
#include "controller/settings/profile_fields.h"
#include "controller/translate.h"
#include "protocol/device_settings.h"
#include "protocol/key_lighting.h"
#include "protocol/key_mode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <cmath>

namespace pttkeys {

namespace {

using Limits = ProfileLimits;

// Thrown inside the reader only; read() turns it into its result.
struct Refusal {
    // readMacros() catches this as well as read(); both hand the error to their caller unchanged.
    ProfileError error;
};

// For a reason that is already a finished text, such as the one from bleNameProblem. It sets the
// path and the reason only and adds no translated text.
[[noreturn]] void refuse(const QString& path, const QString& reason) {
    throw Refusal{{path, reason}};
}

// One value in a reason: the same in every language (a number, the file's
// own text) or a word to translate (what kind of value was found).
struct ReasonPart {
    QString english;
    QString shown;
};
// A number or a piece of the file reads the same in both texts, so one string fills both.
ReasonPart part(const QString& value) {
    return {value, value};
}
ReasonPart part(std::int64_t value) {
    return part(QString::number(value));
}
ReasonPart word(const char* key) {
    return {QString::fromLatin1(key), translated(key)};
}

// A reason the window shows in its own language: `key` is the English
// text and the translation key, its %1, %2… filled from `parts`.
[[noreturn]] void refuse(const QString& path, const char* key,
                         std::initializer_list<ReasonPart> parts = {}) {
    QString english = QString::fromUtf8(key);
    QString shown = translated(key);
    // Each arg() call fills the lowest numbered placeholder still left, so `parts` must stand in
    // the order %1, %2, %3. A translation may place them in another order in its sentence. "must
    // be %1..%2, not %3" with 0, 100 and 250 becomes "must be 0..100, not 250".
    for (const ReasonPart& value : parts) {
        english = english.arg(value.english);
        shown = shown.arg(value.shown);
    }
    throw Refusal{{path, english, shown}};
}

// Names the JSON type that was found, for use as a part of a refusal, so the word is translated
// along with the sentence around it.
ReasonPart kindOf(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
        return word("null");
    case QJsonValue::Bool:
        return word("true/false");
    case QJsonValue::Double:
        return word("a number");
    case QJsonValue::String:
        return word("text");
    case QJsonValue::Array:
        return word("a list");
    case QJsonValue::Object:
        return word("an object");
    default:
        return word("nothing");
    }
}

// One object of the document and where it sits in it.
class Node {
public:
    // The path is carried only for error messages; lookups go to the object itself. The document's
    // root has an empty path.
    Node(QJsonObject object, QString path) : object_(std::move(object)), path_(std::move(path)) {}

    // The root's keys get no leading dot: "device" at the root, but "buttons[1].lighting" below a
    // button.
    QString pathOf(const QString& key) const {
        return path_.isEmpty() ? key : path_ + QLatin1Char('.') + key;
    }
    bool has(const QString& key) const { return object_.contains(key); }

    // Checks for the key and not for the value, so a key that is present with null passes here and
    // is refused by the type check of the caller as "null", not as "missing".
    QJsonValue value(const QString& key) const {
        if (!object_.contains(key))
            refuse(pathOf(key), "missing");
        return object_.value(key);
    }

    // JSON has one number type, so wholeness is tested on the double: 300.0 is accepted and 300.5
    // refused. Type, wholeness and range are checked in that order, and both ends of the range are
    // allowed.
    std::int64_t integer(const QString& key, std::int64_t min, std::int64_t max) const {
        const QJsonValue v = value(key);
        if (!v.isDouble())
            refuse(pathOf(key), "must be a whole number, not %1", {kindOf(v)});
        const double d = v.toDouble();
        if (d != std::floor(d))
            refuse(pathOf(key), "must be a whole number, not %1", {part(QString::number(d))});
        // Printed with 16 digits because the default of 6 would turn a large number such as
        // 123456789 into 1.23457e+08, which the person could not find in the file.
        if (d < static_cast<double>(min) || d > static_cast<double>(max))
            refuse(pathOf(key), "must be %1..%2, not %3",
                   {part(min), part(max), part(QString::number(d, 'g', 16))});
        // The conversion waits until the range check has passed, since casting a double that the
        // integer type cannot hold is undefined in C++.
        return static_cast<std::int64_t>(d);
    }

    QString text(const QString& key) const {
        const QJsonValue v = value(key);
        if (!v.isString())
            refuse(pathOf(key), "must be text, not %1", {kindOf(v)});
        return v.toString();
    }

    // The child takes its full path along, so a refusal deep inside still names the place from the
    // root of the document.
    Node object(const QString& key) const {
        const QJsonValue v = value(key);
        if (!v.isObject())
            refuse(pathOf(key), "must be an object, not %1", {kindOf(v)});
        return {v.toObject(), pathOf(key)};
    }

    QJsonArray array(const QString& key) const {
        const QJsonValue v = value(key);
        if (!v.isArray())
            refuse(pathOf(key), "must be a list, not %1", {kindOf(v)});
        return v.toArray();
    }

    // Goes through text() first, so a number here is refused for its type and only a text can be
    // refused for its form.
    protocol::RgbBytes color(const QString& key) const {
        const QString t = text(key);
        const auto parsed = ProfileJson::parseColor(t);
        if (!parsed)
            refuse(pathOf(key), "must be a colour written #RRGGBB, not \"%1\"", {part(t)});
        return *parsed;
    }

private:
    QJsonObject object_;
    QString path_;
};

QString indexed(const QString& path, qsizetype index) {
    return QStringLiteral("%1[%2]").arg(path).arg(index);
}

// The list counterpart of Node::object: the entry's path gets its index, as in "buttons[1]",
// counted from 0.
Node objectAt(const QJsonArray& array, qsizetype index, const QString& path) {
    const QJsonValue v = array.at(index);
    if (!v.isObject())
        refuse(indexed(path, index), "must be an object, not %1", {kindOf(v)});
    return {v.toObject(), indexed(path, index)};
}

// Reads one list of steps and numbers their slots from firstSlot. Callers pass 0 for the press
// list and macroLen for the release list, so the two lists share one run of slots: with macroLen
// 8, step 2 of the press list gets slot 2 and step 2 of the release list slot 10.
std::vector<protocol::MacroEntry> readMacro(const Node& button, const QString& key, int macroLen,
                                            int firstSlot) {
    const QJsonArray steps = button.array(key);
    const QString path = button.pathOf(key);
    // Checked before any step is read. A longer press list would run into the slots where the
    // release list begins.
    if (steps.size() > macroLen)
        refuse(path, "holds %1 steps; the device has %2 slots per macro",
               {part(steps.size()), part(macroLen)});
    std::vector<protocol::MacroEntry> entries;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const Node step = objectAt(steps, i, path);
        protocol::MacroEntry entry;
        entry.index = firstSlot + static_cast<int>(i);
        // Report 0 is an empty slot: a dump keeps one that steps follow, so
        // they are written back behind it.
        entry.reportId =
            static_cast<int>(step.integer(QStringLiteral("reportId"), 0, Limits::kMaxReportId));
        entry.delayMs = step.integer(QStringLiteral("delayMs"), 0, Limits::kMaxDelay);
        const QJsonArray data = step.array(QStringLiteral("data"));
        const QString dataPath = step.pathOf(QStringLiteral("data"));
        // A step of no bytes is what the device holds, and stays so.
        if (data.size() > Limits::kMaxStepBytes)
            refuse(dataPath, "must hold 0..%1 bytes, not %2",
                   {part(Limits::kMaxStepBytes), part(data.size())});
        // Only the bytes of the file may end up in the step, whatever a new entry starts out with.
        entry.data.clear();
        for (qsizetype b = 0; b < data.size(); ++b) {
            const QJsonValue v = data.at(b);
            // The fallback of 1000 lies outside the byte range, so an entry that is not a number
            // cannot pass as a byte.
            const double d = v.toDouble(1000);
            // Signed mouse movement may be written as -128..-1; the device
            // stores the byte and reports it as 128..255.
            if (!v.isDouble() || d != std::floor(d) || d < -128 || d > 255)
                refuse(indexed(dataPath, b), "must be a byte, -128..255");
            // Masking keeps the low eight bits: -1 is stored as 255, -128 as 128, and 0..255 stay
            // as they are.
            entry.data.push_back(static_cast<int>(d) & 0xFF);
        }
        // The length is taken from the bytes just read, so the two agree; stepText and macroJson
        // stop at the smaller of them.
        entry.dataLength = static_cast<int>(entry.data.size());
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Where a key with dots ("lighting.brightness") stands: the objects on the
// way, then its last part.
std::pair<Node, QString> placeOf(const Node& node, const QString& key) {
    // For "lighting.brightness" this gives the node of "lighting" and the key "brightness"; a key
    // without dots gives the node itself. An object missing on the way is refused here, before the
    // caller can ask whether the last key is optional.
    QStringList parts = key.split(QLatin1Char('.'));
    const QString last = parts.takeLast();
    Node at = node;
    for (const QString& part : parts)
        at = at.object(part);
    return {at, last};
}

protocol::SystemRgbConfig readStatusColors(const Node& colors);

// One setting read from its place in `node` (a button or the device) and
// checked against what a profile may hold. A setting the device cannot
// report may be left out: nothing then.
SettingValue readSetting(const Node& node, const Setting& setting, int macroLen) {
    // Macros are handled before the key is split, because they stand under two keys directly in
    // the button. Both lists are required; an empty list is accepted.
    if (setting.type == SettingType::macros)
        return MacroLists{readMacro(node, QStringLiteral("pressMacro"), macroLen, 0),
                          readMacro(node, QStringLiteral("releaseMacro"), macroLen, macroLen)};
    const auto [at, key] = placeOf(node, QString::fromLatin1(setting.profileKey));
    // What the device cannot report is optional, and so is the name: a dump
    // leaves out a name the device holds with bytes this tool cannot show.
    if ((!setting.reportable || setting.type == SettingType::text) && !at.has(key))
        return {};
    // The place is known and the key is present or required from here on, so each case only checks
    // type and range and may refuse.
    switch (setting.type) {
    case SettingType::number:
        // The limits come from the setting table, so a new number setting needs no range of its
        // own here.
        return at.integer(key, setting.held.min, setting.held.max);
    case SettingType::text: {
        const QString text = at.text(key);
        // The same check gives both the verdict and the wording; the path is added here because
        // bleNameProblem sees only the name.
        if (const auto problem = Limits::bleNameProblem(text))
            refuse(at.pathOf(key), *problem);
        return text;
    }
    case SettingType::color:
        return at.color(key);
    case SettingType::statusColors:
        return readStatusColors(at.object(key));
    case SettingType::macros:
        break;
    }
    return {};
}

// Every setting of one scope from its object into the profile.
void readSettings(const Node& node, SettingScope scope, Profile& profile, int button) {
    // Uses profile.macroLen, so that count must be read before any button is. An optional setting
    // that was left out is passed on as an empty value.
    for (const Setting& setting : settingTable())
        if (setting.scope == scope)
            setProfileValue(setting, profile, button, readSetting(node, setting, profile.macroLen));
}

std::uint32_t packed(protocol::RgbBytes c) {
    return protocol::packRgb(c.red, c.green, c.blue);
}

// The status colours as a whole may be left out, but once their object is present all four must be
// in it, since color() refuses a missing key.
protocol::SystemRgbConfig readStatusColors(const Node& colors) {
    protocol::SystemRgbConfig config;
    config.btRgb = packed(colors.color(QStringLiteral("btRgb")));
    config.usbRgb = packed(colors.color(QStringLiteral("usbRgb")));
    config.chargingRgb = packed(colors.color(QStringLiteral("chargingRgb")));
    config.fullChargeRgb = packed(colors.color(QStringLiteral("fullChargeRgb")));
    return config;
}

// The order matters: format and version first, so a foreign or newer file is named as such and not
// by some field it lacks; then the counts, which the rest relies on. The first refusal ends the
// reading, so a profile is returned only when every check has passed.
Profile readProfile(const Node& root) {
    if (root.text(QStringLiteral("format")) != ProfileJson::formatName())
        refuse(QStringLiteral("format"), "must be \"%1\": this is not a pttkeys profile",
               {part(ProfileJson::formatName())});
    const QJsonValue version = root.value(QStringLiteral("version"));
    // Tested ahead of the general check to give a newer file its own advice. Version 2 stops here,
    // while 0 or a text goes on to the next check.
    if (version.isDouble() && version.toDouble() > ProfileJson::kVersion)
        refuse(QStringLiteral("version"),
               "%1 is newer than this pttkeys reads (%2); update pttkeys",
               {part(QString::number(version.toDouble())), part(ProfileJson::kVersion)});
    // With equal limits the only number accepted is kVersion. The call is made for its refusal;
    // the result is not needed.
    root.integer(QStringLiteral("version"), ProfileJson::kVersion, ProfileJson::kVersion);

    Profile profile;
    const Node device = root.object(QStringLiteral("device"));
    // Both counts must be at least 1 and are stored before anything else is read: buttonCount
    // sizes the list of buttons and macroLen bounds the macros and places the release slots.
    profile.buttonCount =
        static_cast<int>(device.integer(QStringLiteral("buttonCount"), 1, Limits::kMaxButtons));
    profile.macroLen =
        static_cast<int>(device.integer(QStringLiteral("macroLen"), 1, Limits::kMaxMacroLen));
    readSettings(device, SettingScope::device, profile, 0);

    const QJsonArray buttons = root.array(QStringLiteral("buttons"));
    // The list must have exactly the stated number of entries, so a cut or extended file is
    // refused instead of being filled up or shortened.
    if (buttons.size() != profile.buttonCount)
        refuse(QStringLiteral("buttons"), "holds %1 buttons but device.buttonCount is %2",
               {part(buttons.size()), part(profile.buttonCount)});
    // The buttons must exist before readSettings stores values into them by index.
    profile.buttons.resize(static_cast<std::size_t>(profile.buttonCount));
    for (qsizetype i = 0; i < buttons.size(); ++i)
        readSettings(objectAt(buttons, i, QStringLiteral("buttons")), SettingScope::button, profile,
                     static_cast<int>(i));
    // Only a note on where values came from: texts are kept, anything else
    // in the list is left out.
    const QString noteKey = QStringLiteral("lastWrittenByThisTool");
    // Nothing here refuses: toArray() gives an empty list for a value of another type. At most
    // 1024 texts are kept, each cut to 64 characters, so a huge note cannot swell the profile.
    if (root.has(noteKey))
        for (const QJsonValue& path : root.value(noteKey).toArray())
            if (path.isString() && profile.lastWrittenByThisTool.size() < 1024)
                profile.lastWrittenByThisTool << path.toString().left(64);
    return profile;
}

// The slot is not written, since readMacro gives it back from the position. Bytes come out as
// 0..255, so a movement of -1 in a file is written as 255 after a round trip.
QJsonArray macroJson(const std::vector<protocol::MacroEntry>& steps) {
    QJsonArray list;
    for (const protocol::MacroEntry& step : steps) {
        QJsonArray data;
        for (int b = 0; b < step.dataLength && b < static_cast<int>(step.data.size()); ++b)
            data.append(step.data[static_cast<std::size_t>(b)] & 0xFF);
        list.append(QJsonObject{{QStringLiteral("reportId"), step.reportId},
                                {QStringLiteral("delayMs"), static_cast<double>(step.delayMs)},
                                {QStringLiteral("data"), data}});
    }
    return list;
}

} // namespace

// Each part is padded to two digits, without which parseColor would refuse the result: 0, 10, 255
// gives "#000AFF".
QString ProfileJson::colorText(protocol::RgbBytes color) {
    return QStringLiteral("#%1%2%3")
        .arg(color.red, 2, 16, QLatin1Char('0'))
        .arg(color.green, 2, 16, QLatin1Char('0'))
        .arg(color.blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Splits the packed value into bytes in the order red, green, blue, so both overloads share one
// way of writing.
QString ProfileJson::colorText(std::uint32_t rgb) {
    const auto bytes = protocol::SystemRgbConfig::toBytes(rgb);
    return colorText(protocol::RgbBytes{bytes[0], bytes[1], bytes[2]});
}

// Accepts exactly a "#" and six hex digits, in either case. Short forms, colour names and
// surrounding spaces give nullopt.
std::optional<protocol::RgbBytes> ProfileJson::parseColor(const QString& text) {
    // \z, not $: "$" would also match before a final line break.
    static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}\\z"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    // The pattern has already proved the digits, so the conversion needs no check of its own. Six
    // digits fill 24 bits; for "#112233" the shifts give 0x11, 0x1122 and 0x112233, and the casts
    // keep the low byte of each: 0x11, 0x22, 0x33.
    const uint value = text.mid(1).toUInt(nullptr, 16);
    return protocol::RgbBytes{static_cast<std::uint8_t>(value >> 16),
                              static_cast<std::uint8_t>(value >> 8),
                              static_cast<std::uint8_t>(value)};
}

// Picks the form by the type held in the variant, at compile time for each alternative. A value
// that is none of the listed types, such as an empty one, becomes Undefined, so writeSettings
// leaves those out before calling this.
QJsonValue ProfileJson::valueJson(const SettingValue& value) {
    return std::visit(
        [](const auto& v) -> QJsonValue {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int64_t>)
                return static_cast<double>(v);
            else if constexpr (std::is_same_v<T, QString>)
                return v;
            else if constexpr (std::is_same_v<T, protocol::RgbBytes>)
                return colorText(v);
            else if constexpr (std::is_same_v<T, MacroLists>)
                return QJsonObject{{QStringLiteral("pressMacro"), macroJson(v.press)},
                                   {QStringLiteral("releaseMacro"), macroJson(v.release)}};
            else if constexpr (std::is_same_v<T, protocol::SystemRgbConfig>)
                return QJsonObject{{QStringLiteral("btRgb"), colorText(v.btRgb)},
                                   {QStringLiteral("usbRgb"), colorText(v.usbRgb)},
                                   {QStringLiteral("chargingRgb"), colorText(v.chargingRgb)},
                                   {QStringLiteral("fullChargeRgb"), colorText(v.fullChargeRgb)}};
            else
                return QJsonValue(QJsonValue::Undefined);
        },
        value);
}

namespace {

// `value` at a key with dots ("lighting.brightness"), making the objects on
// the way.
void insertAt(QJsonObject& object, const QStringList& parts, const QJsonValue& value) {
    // The last part of the key ends the recursion; an empty list of parts must not be passed, as
    // front() needs an element.
    if (parts.size() == 1) {
        object.insert(parts.front(), value);
        return;
    }
    // toObject() returns a copy, or an empty object when there is none yet. The copy is changed
    // and put back, which keeps what was inserted earlier: adding "lighting.speed" leaves
    // "lighting.brightness" in place.
    QJsonObject inner = object.value(parts.front()).toObject();
    insertAt(inner, parts.mid(1), value);
    object.insert(parts.front(), inner);
}

// Every known setting of one scope into its object.
void writeSettings(QJsonObject& object, SettingScope scope, const Profile& profile, int button) {
    for (const Setting& setting : settingTable()) {
        if (setting.scope != scope)
            continue;
        // An unknown value is skipped rather than written as null, because the reader accepts an
        // absent optional key but refuses null.
        const SettingValue value = profileValue(setting, profile, button);
        if (!isKnown(value))
            continue;
        const QJsonValue json = ProfileJson::valueJson(value);
        if (setting.type == SettingType::macros) {
            // The two lists stand in the button itself.
            const QJsonObject lists = json.toObject();
            for (auto it = lists.begin(); it != lists.end(); ++it)
                object.insert(it.key(), it.value());
        } else {
            insertAt(object, QString::fromLatin1(setting.profileKey).split(QLatin1Char('.')), json);
        }
    }
}

} // namespace

// The counterpart of readProfile. buttonCount comes from its own field while the list follows
// profile.buttons, and the reader demands that they agree, so the caller has to keep them equal
// for the file to be readable again.
QByteArray ProfileJson::write(const Profile& profile) {
    QJsonObject device{{QStringLiteral("buttonCount"), profile.buttonCount},
                       {QStringLiteral("macroLen"), profile.macroLen}};
    writeSettings(device, SettingScope::device, profile, 0);
    QJsonArray buttons;
    for (int b = 0; b < static_cast<int>(profile.buttons.size()); ++b) {
        QJsonObject button;
        writeSettings(button, SettingScope::button, profile, b);
        buttons.append(button);
    }
    QJsonObject root{{QStringLiteral("format"), formatName()},
                     {QStringLiteral("version"), kVersion},
                     {QStringLiteral("device"), device},
                     {QStringLiteral("buttons"), buttons}};
    // Left out when empty; the reader treats the key as optional.
    if (!profile.lastWrittenByThisTool.isEmpty())
        root.insert(QStringLiteral("lastWrittenByThisTool"),
                    QJsonArray::fromStringList(profile.lastWrittenByThisTool));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Written on one line, without format or version, unlike a whole profile.
QByteArray ProfileJson::writeMacros(const Macros& macros) {
    const QJsonObject root{{QStringLiteral("pressMacro"), macroJson(macros.press)},
                           {QStringLiteral("releaseMacro"), macroJson(macros.release)}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// There is no device object to take the slot count from, so the caller supplies macroLen, which
// limits each list and sets the first release slot. Both keys must be present, even for an empty
// list.
std::variant<ProfileJson::Macros, ProfileError> ProfileJson::readMacros(const QByteArray& json,
                                                                        int macroLen) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return ProfileError{QString(),
                            QStringLiteral("not a JSON object such as "
                                           "{\"pressMacro\": [], \"releaseMacro\": []}")};
    // Refusals thrown at any depth below end here, so no exception of this kind reaches the
    // caller.
    try {
        const Node root(document.object(), QString());
        return Macros{readMacro(root, QStringLiteral("pressMacro"), macroLen, 0),
                      readMacro(root, QStringLiteral("releaseMacro"), macroLen, macroLen)};
    } catch (const Refusal& refusal) {
        return refusal.error;
    }
}

std::variant<Profile, ProfileError> ProfileJson::read(const QByteArray& json) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Broken syntax is reported with its position, apart from the case below where the JSON is
    // valid but its top level is a list.
    if (parseError.error != QJsonParseError::NoError)
        return ProfileError{QString(), QStringLiteral("not valid JSON at byte %1: %2")
                                           .arg(parseError.offset)
                                           .arg(parseError.errorString())};
    if (!document.isObject())
        return ProfileError{QString(), QStringLiteral("not a pttkeys profile: the document "
                                                      "must be a JSON object")};
    // The root node has an empty path, so the paths in refusals start with the document's own
    // keys.
    try {
        return readProfile(Node(document.object(), QString()));
    } catch (const Refusal& refusal) {
        return refusal.error;
    }
}

} // namespace pttkeys
