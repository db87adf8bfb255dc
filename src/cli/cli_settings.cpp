// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_runner.h"
#include "cli/cli_setting_table.h"
#include "cli/cli_vocabulary.h"
#include "cli/terminal_text.h"
#include "controller/features/device_settings.h"
#include "controller/features/system_rgb.h"
#include "controller/home_controller.h"
#include "controller/profile/profile_json.h"
#include "controller/profile/profile_limits.h"
#include "controller/settings/setting.h"
#include "controller/settings/setting_operations.h"
#include "keys/hid_names.h"
#include "protocol/macro_entry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// get and set: one setting at a time, as the setting table describes it,
// through the feature operations its row names (the ones the panels' saves
// and the profiles use).
namespace pttkeys::cli {

namespace {

// Joined for the error messages of get and set, in the order of the setting table.
QString settingNames() {
    QStringList names;
    for (const SettingInfo& info : cliSettingTable())
        names << QLatin1String(info.name);
    return names.join(QStringLiteral(", "));
}

// "set rgb-color #RRGGBB --button N": the whole command as it is typed.
QString setUsage(const Setting& setting) {
    // All three texts go into a single arg call, which fills the places in one pass, so a percent
    // sign inside one of them is not taken for another place.
    return QStringLiteral("set %1 %2%3")
        .arg(setting.qName(), QLatin1String(setting.valueHelp),
             setting.scope == SettingScope::button ? QStringLiteral(" --button N") : QString());
}

// A whole decimal number within [min, max]; nothing for anything else.
std::optional<std::int64_t> wholeNumber(const QString& text, std::int64_t min, std::int64_t max) {
    // The conversion is decimal and must use the whole text: " 12 " gives 12, while "", "1.5",
    // "0x10" and a number too large for 64 bits leave ok false. With limits 0 to 3, "3" passes and
    // "4" does not.
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

// Bound during static initialisation; this works whichever file is initialised first, because the
// list is a local static that the call itself creates.
const QStringList& kStatusLights = cliStatusLightTable();

// Gives the text form of a value for the terminal; the JSON output takes the value itself and does
// not pass through here.
QString printable(const QJsonValue& value) {
    // Texts come from the device: nothing in them may act on the terminal.
    if (value.isString())
        return terminalText(value.toString());
    // Compact JSON keeps an object on one line, so it can stand inside the message about a
    // differing read-back.
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    // The 'f' format with no decimals prints 1000000 in full, where the default format would give
    // 1e+06.
    return QString::number(value.toDouble(), 'f', 0);
}

// The value typed after `set NAME`, checked against what the setting
// accepts; a message when it is not one. The macro lists need the device's
// slot count and are read once it is known.
std::variant<SettingValue, QString> typedValue(const Setting& setting, const QString& text) {
    // Needs no device, so set can refuse a bad value before it connects. The variant holds either
    // the value to write or a complete message for the user.
    const QString name = setting.qName();
    switch (setting.type) {
    case SettingType::number: {
        const auto parsed = wholeNumber(text, setting.accepted.min, setting.accepted.max);
        // The typed text is filled in last on purpose: chained arg calls search the result so far,
        // so a "%2" typed by the user would otherwise be replaced by a limit.
        if (!parsed)
            return QStringLiteral("%1 must be a whole number %2..%3, not '%4'.")
                .arg(name)
                .arg(setting.accepted.min)
                .arg(setting.accepted.max)
                .arg(text);
        return SettingValue{*parsed};
    }
    case SettingType::text:
        // The problem comes back as the rest of a sentence, which is why the setting's name is put
        // in front and a full stop after it.
        if (const auto problem = ProfileLimits::bleNameProblem(text))
            return QStringLiteral("%1 %2.").arg(name, *problem);
        return SettingValue{text};
    // Both kinds parse a single colour. For the status colours the value therefore stands for one
    // light only, and set picks that light from its own argument.
    case SettingType::color:
    case SettingType::statusColors: {
        const auto parsed = ProfileJson::parseColor(text);
        if (!parsed)
            return QStringLiteral("%1 must be a colour written #RRGGBB, not '%2'.").arg(name, text);
        return SettingValue{*parsed};
    }
    case SettingType::macros:
        break;
    }
    // Reached for the macro lists: a default value that set must replace after connecting, before
    // it computes what to expect or writes anything.
    return SettingValue{};
}

// The steps of both macro lists, one line each, numbered from 1 within their
// list; a keyboard step names its keys as the window's editor does.
QString macroListing(const QJsonObject& macros) {
    // Takes the JSON object form of the macros and not the controller's own type, so it can work
    // on what readSetting returns.
    QString text;
    const std::pair<const char*, const char*> lists[] = {{"pressMacro", "Press macro"},
                                                         {"releaseMacro", "Release macro"}};
    for (const auto& [key, title] : lists) {
        // A missing key or a value that is not an array becomes an empty array and is listed as
        // "none".
        const QJsonArray steps = macros.value(QLatin1String(key)).toArray();
        text += QLatin1String(title) +
                (steps.isEmpty() ? QStringLiteral(": none\n") : QStringLiteral(":\n"));
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QJsonObject step = steps[i].toObject();
            const int report = step.value(QStringLiteral("reportId")).toInt();
            QList<int> data;
            for (const QJsonValue& byte : step.value(QStringLiteral("data")).toArray())
                data.append(byte.toInt());
            QString what;
            // Only keyboard reports have key names; the bytes of other reports are shown raw.
            if (report == protocol::kReportKeyboard) {
                const QString keys = keyboardReportName(data, KeyWording::english);
                // A keyboard report without a name to show would leave a gap in the line, so it
                // gets words of its own.
                what = keys.isEmpty() ? QStringLiteral("no keys") : keys;
            } else {
                QStringList bytes;
                // Masked to one byte and padded to two hex digits: 10 prints as "0a" and 255 as
                // "ff".
                for (int byte : data)
                    bytes.append(QStringLiteral("%1").arg(byte & 0xFF, 2, 16, QLatin1Char('0')));
                what = QStringLiteral("report %1, data %2").arg(report).arg(bytes.join(' '));
            }
            text += QStringLiteral("  %1. %2, %3 ms\n")
                        .arg(i + 1)
                        .arg(what)
                        .arg(step.value(QStringLiteral("delayMs")).toInteger());
        }
    }
    // Both titles end in a newline even when their lists are empty, so the text is never empty and
    // get can chop exactly one newline off its end.
    return text;
}

} // namespace

// Call it only after connect has succeeded: the count and the labels in the message come from the
// connected device. An empty result means the message is already printed, so callers just return
// kBadUsage.
std::optional<int> CliRunner::buttonIndex(const QString& setting, int buttonCount) {
    if (!options_.button) {
        fail(kBadUsage, QStringLiteral("%1 belongs to a button: add --button N.").arg(setting));
        return std::nullopt;
    }
    // Counted as the window's chips are: "Key 0" is --button 0.
    if (*options_.button >= buttonCount) {
        // With 4 buttons, 0 to 3 are accepted and 4 ends up here.
        fail(kBadUsage, QStringLiteral("--button %1: this device has %2 buttons, %3 to %4.")
                            .arg(*options_.button)
                            .arg(buttonCount)
                            .arg(home_->buttonLabel(0), home_->buttonLabel(buttonCount - 1)));
        return std::nullopt;
    }
    return *options_.button;
}

// Shared by get and by the read-back in set, so both see a value in the same JSON form.
QCoro::Task<std::optional<QJsonValue>> CliRunner::readSetting(const Setting& setting, int button) {
    // Lives in this coroutine's frame, so it is still there when the read resumes after waiting.
    SettingFeatures features(*home_);
    // The qualification is needed: inside the class the plain name would find this member
    // function, not the one that works from the table's row.
    auto reading = pttkeys::readSetting(setting, features, button);
    const std::optional<SettingValue> value = co_await reading;
    // Empty means that the device did not answer. An answer that has no JSON form is a different
    // case, which get recognises by an undefined value.
    if (!value)
        co_return std::nullopt;
    co_return ProfileJson::valueJson(*value);
}

// Runs from cheap checks to device access: the arguments, the setting's name and the use of
// --button are all settled before connect, so a mistyped command does not reach the device.
QCoro::Task<int> CliRunner::get() {
    if (options_.arguments.isEmpty())
        co_return fail(kBadUsage, QStringLiteral("get needs a setting: get SETTING [--button N] "
                                                 "(settings: %1)")
                                      .arg(settingNames()));
    if (options_.arguments.size() != 1)
        co_return fail(kBadUsage, QStringLiteral("get takes one setting name."));
    const QString name = options_.arguments.front();
    const Setting* setting = findSetting(name);
    if (!setting)
        co_return fail(
            kBadUsage,
            QStringLiteral("Unknown setting '%1' (settings: %2).").arg(name, settingNames()));
    // Refused here because waiting for a reply that the device has no way to give would look like
    // a device error.
    if (!setting->reportable)
        co_return fail(kBadUsage, QStringLiteral("The device cannot report %1; it can only be "
                                                 "written with set.")
                                      .arg(name));
    const bool perButton = setting->scope == SettingScope::button;
    // Only the presence of --button can be checked yet; its range depends on the device and is
    // checked by buttonIndex after connecting.
    if (perButton && !options_.button)
        co_return fail(kBadUsage,
                       QStringLiteral("%1 belongs to a button: add --button N.").arg(name));
    // Refused, not ignored, so that nobody takes a device-wide value for that of one button.
    if (!perButton && options_.button)
        co_return fail(
            kBadUsage,
            QStringLiteral("%1 is a setting of the whole device: drop --button.").arg(name));
    auto connecting = connect(Need::multiButton);
    // connect has printed its message by now, so its status is passed on unchanged.
    if (const int code = co_await connecting; code != kDone)
        co_return code;
    QJsonObject json{{QStringLiteral("setting"), name}};
    // Stays 0 for a setting of the whole device, which has no button to name.
    int button = 0;
    if (perButton) {
        const auto index = buttonIndex(name, home_->keyCount());
        if (!index)
            co_return kBadUsage;
        button = *index;
        json.insert(QStringLiteral("button"), button);
    }
    auto reading = readSetting(*setting, button);
    const std::optional<QJsonValue> value = co_await reading;
    if (!value)
        co_return fail(kDeviceError, QStringLiteral("No reply from the device for %1.").arg(name));
    // Must come before the value is inserted below: inserting an undefined value into a
    // QJsonObject removes the key, so the JSON would lack "value" altogether.
    if (value->isUndefined() && home_->deviceSettings().bleNameCut()) {
        // The name went on with a byte this tool cannot show: the part
        // before it, marked as cut.
        const QString part = home_->deviceSettings().deviceValues().bleName;
        // The "cut" flag lets a script tell a partial name from a complete one; a complete name is
        // printed without that key.
        json.insert(QStringLiteral("value"), part);
        json.insert(QStringLiteral("cut"), true);
        print(json, part + QStringLiteral(" (cut: the device holds more of the name, from a "
                                          "byte above 127 this tool cannot show)"));
        co_return kDone;
    }
    json.insert(QStringLiteral("value"), *value);
    // The macro lists print as readable lines; --json gives the form set
    // takes back.
    const QString text = setting->type == SettingType::macros
                             ? macroListing(value->toObject()).chopped(1)
                             : printable(*value);
    print(json, text);
    co_return kDone;
}

// Checks the command, connects, writes, then reads the value back where the device can report it.
// A successful write therefore still ends in kDiffers if the device reports something else, or in
// kDeviceError if it does not answer the read-back.
QCoro::Task<int> CliRunner::set() {
    const QStringList& args = options_.arguments;
    if (args.isEmpty())
        co_return fail(kBadUsage, QStringLiteral("set needs a setting and a value: set SETTING "
                                                 "VALUE [--button N] (settings: %1)")
                                      .arg(settingNames()));
    const QString name = args.value(0);
    const Setting* setting = findSetting(name);
    if (!setting)
        co_return fail(
            kBadUsage,
            QStringLiteral("Unknown setting '%1' (settings: %2).").arg(name, settingNames()));
    // The status colours are set one light at a time: set status-color LIGHT #RRGGBB.
    const bool status = setting->type == SettingType::statusColors;
    // The count includes the setting's own name: two arguments for most settings, three for a
    // status light. "set status-color usb" has two and is told that a colour is missing; "set
    // status-color" has one and is told that both the light and the colour are.
    if (args.size() < (status ? 3 : 2))
        co_return fail(kBadUsage, QStringLiteral("set %1 needs %2: %3")
                                      .arg(name,
                                           status && args.size() == 2 ? QStringLiteral("a colour")
                                           : status ? QStringLiteral("a light and a colour")
                                                    : QStringLiteral("a value"),
                                           setUsage(*setting)));
    if (args.size() != (status ? 3 : 2))
        co_return fail(kBadUsage,
                       QStringLiteral("Too many values. Usage: %1").arg(setUsage(*setting)));
    // The value is the last argument in both forms, and the two count checks above guarantee that
    // it exists.
    const QString text = args.back();
    // Everything that does not depend on the device is checked before it is
    // touched.
    if (status && !kStatusLights.contains(args[1]))
        co_return fail(kBadUsage, QStringLiteral("Unknown status light '%1': use bluetooth, usb, "
                                                 "charging or full-charge.")
                                      .arg(args[1]));
    auto typed = typedValue(*setting, text);
    if (const auto* problem = std::get_if<QString>(&typed))
        co_return fail(kBadUsage, *problem);
    // The message alternative has returned above, so this get cannot throw. For macros the value
    // is still only the default one.
    SettingValue value = std::get<SettingValue>(typed);
    const bool perButton = setting->scope == SettingScope::button;
    if (perButton && !options_.button)
        co_return fail(kBadUsage,
                       QStringLiteral("%1 belongs to a button: add --button N.").arg(name));
    if (!perButton && options_.button)
        co_return fail(
            kBadUsage,
            QStringLiteral("%1 is a setting of the whole device: drop --button.").arg(name));

    auto connecting = connect(Need::multiButton);
    if (const int code = co_await connecting; code != kDone)
        co_return code;
    // The slot count is known only now, so a malformed macro is reported after connecting, but
    // still before anything is written.
    if (setting->type == SettingType::macros) {
        auto parsed = ProfileJson::readMacros(text.toUtf8(), home_->macroLen());
        if (const auto* error = std::get_if<ProfileError>(&parsed))
            co_return fail(kBadUsage, QStringLiteral("macro: ") + error->message());
        const auto& macros = std::get<ProfileJson::Macros>(parsed);
        // Replaces the default value from typedValue; from here on macros take the same path as
        // the other settings.
        value = MacroLists{macros.press, macros.release};
    }
    int button = 0;
    if (perButton) {
        const auto index = buttonIndex(name, home_->keyCount());
        if (!index)
            co_return kBadUsage;
        button = *index;
    }

    // Converted by the same function as the value read back, so the comparison after the write is
    // between two values of the same form.
    const QJsonValue expected = ProfileJson::valueJson(value);
    SettingFeatures features(*home_);
    // The two branches start different operations; the optional lets either one supply the task
    // that is awaited below.
    std::optional<QCoro::Task<bool>> writing;
    if (status) {
        // One light: its colour over what the others show, and only its frame.
        SystemRgb& lights = home_->systemRgb();
        using Field = SystemRgb::Field;
        // Listed in the order of cliStatusLightTable, because the light's position there is the
        // index here: "charging" is at 2 and selects chargingRgb.
        static constexpr Field kFields[] = {&SystemRgbConfig::btRgb, &SystemRgbConfig::usbRgb,
                                            &SystemRgbConfig::chargingRgb,
                                            &SystemRgbConfig::fullChargeRgb};
        const auto which = static_cast<std::size_t>(kStatusLights.indexOf(args[1]));
        const protocol::RgbBytes colour = colorOf(value);
        // The colour must be set before the write is created, since the write functions take no
        // colour and work from what the object holds.
        lights.setColor(kFields[which], protocol::packRgb(colour.red, colour.green, colour.blue));
        // Follows the same order as the field table above; if the two disagreed, one light's
        // colour would change while another light's was sent.
        writing.emplace(which == 0   ? lights.writeBtRgb()
                        : which == 1 ? lights.writeUsbRgb()
                        : which == 2 ? lights.writeChargingRgb()
                                     : lights.writeFullChargeRgb());
    } else {
        // The value is passed along with the button, which is 0 and without meaning for a
        // device-wide setting.
        writing.emplace(writeSetting(*setting, features, button, value));
    }
    // A reference, so the task stays owned by the optional, which outlives the wait.
    QCoro::Task<bool>& write = *writing;
    if (!co_await write)
        co_return fail(kDeviceError, QStringLiteral("Could not write %1 to the device.").arg(name));

    // A setting that the device cannot report, such as a status colour, skips the check, so its
    // success message rests on the write's result alone.
    if (setting->reportable) {
        auto reading = readSetting(*setting, button);
        const std::optional<QJsonValue> read = co_await reading;
        // The value may well have been stored, so the message says that it was written and that
        // only the confirmation failed.
        if (!read)
            co_return fail(kDeviceError, QStringLiteral("%1 written, but the read-back got no "
                                                        "reply.")
                                             .arg(name));
        // Compared as JSON values, so any difference counts, including an answer that has no JSON
        // form.
        if (*read != expected) {
            // With --json the details go to the normal output for scripts, while the readable
            // message below goes to the error stream in either mode.
            if (options_.json)
                out_ << QJsonDocument(QJsonObject{{QStringLiteral("error"),
                                                   QStringLiteral("read-back differs")},
                                                  {QStringLiteral("exitCode"), kDiffers},
                                                  {QStringLiteral("wrote"), expected},
                                                  {QStringLiteral("read"), *read}})
                            .toJson(QJsonDocument::Indented);
            err_ << "pttkeys-cli: " << name << " written as " << printable(expected)
                 << ", but the device reports " << printable(*read) << Qt::endl;
            co_return kDiffers;
        }
    }
    // Whether the value lasts as written, after a restart or only once saved
    // is the setting's own: its table row says.
    const QString done = [&] {
        // Each text keeps its %1 open; the name is filled in when the message is printed.
        switch (setting->kept) {
        case SettingKept::onWriteForRestart:
            return QStringLiteral("%1 written; the device keeps it and uses it after a restart "
                                  "(`pttkeys-cli restart`).");
        case SettingKept::onWrite:
            return QStringLiteral("%1 written; the device keeps it.");
        case SettingKept::bySave:
            // Leaves the switch for the text after it, which tells the user to run save.
            break;
        }
        return QStringLiteral("%1 written (run `pttkeys-cli save` to keep it after a restart).");
    }();
    // The JSON form says only that the write succeeded; the advice on restarting or saving is in
    // the text form.
    print(QJsonObject{{QStringLiteral("setting"), name}, {QStringLiteral("written"), true}},
          done.arg(name));
    co_return kDone;
}

} // namespace pttkeys::cli
