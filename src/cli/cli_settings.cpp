// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_runner.h"
#include "cli/cli_setting_table.h"
#include "cli/cli_vocabulary.h"
#include "cli/terminal_text.h"
#include "controller/features/device_settings.h"
#include "controller/features/key_lighting.h"
#include "controller/features/key_mode_config.h"
#include "controller/features/macro_config.h"
#include "controller/features/system_rgb.h"
#include "controller/home_controller.h"
#include "controller/profile/profile_json.h"
#include "controller/profile/profile_limits.h"
#include "keys/hid_names.h"
#include "protocol/device_settings.h"
#include "protocol/key_lighting.h"
#include "protocol/key_mode.h"
#include "protocol/macro_entry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// get and set: one setting at a time, through the same feature operations
// the window's panels use.
namespace pttkeys::cli {

namespace {

QString settingNames() {
    QStringList names;
    for (const SettingInfo& info : cliSettingTable())
        names << QLatin1String(info.name);
    return names.join(QStringLiteral(", "));
}

// "set rgb-color #RRGGBB --button N": the whole command as it is typed.
QString setUsage(const SettingInfo& info) {
    return QStringLiteral("set %1 %2%3")
        .arg(QLatin1String(info.name), QLatin1String(info.value),
             info.perButton ? QStringLiteral(" --button N") : QString());
}

const SettingInfo* findSetting(const QString& name) {
    for (const SettingInfo& info : cliSettingTable())
        if (name == QLatin1String(info.name))
            return &info;
    return nullptr;
}

// A whole decimal number within [min, max]; nothing for anything else.
std::optional<std::int64_t> wholeNumber(const QString& text, std::int64_t min, std::int64_t max) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

struct Range {
    const char* name;
    std::int64_t min;
    std::int64_t max;
};

// The same limits the panels keep.
constexpr Range kRanges[] = {
    {"mode", 0, 3},
    {"loop-interval", 0, protocol::kMaxLoopValue},
    {"loop-count", 1, protocol::kMaxLoopValue},
    {"rgb-mode", 0, 8},
    {"rgb-brightness", protocol::kMinRgbBrightness, protocol::kMaxRgbBrightness},
    {"rgb-speed", protocol::kMinRgbDelay, protocol::kMaxRgbDelay},
    {"ble-power", protocol::kMinBlePower, protocol::kMaxBlePower},
    {"auto-shutdown", 0, protocol::kMaxAutoShutdownSeconds},
};

const Range* rangeOf(const QString& name) {
    for (const Range& range : kRanges)
        if (name == QLatin1String(range.name))
            return &range;
    return nullptr;
}

const QStringList& kStatusLights = cliStatusLightTable();

QString printable(const QJsonValue& value) {
    // Texts come from the device: nothing in them may act on the terminal.
    if (value.isString())
        return terminalText(value.toString());
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return QString::number(value.toDouble(), 'f', 0);
}

// The steps of both macro lists, one line each, numbered from 1 within their
// list; a keyboard step names its keys as the window's editor does.
QString macroListing(const QJsonObject& macros) {
    QString text;
    const std::pair<const char*, const char*> lists[] = {{"pressMacro", "Press macro"},
                                                         {"releaseMacro", "Release macro"}};
    for (const auto& [key, title] : lists) {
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
            if (report == protocol::kReportKeyboard) {
                const QString keys = keyboardReportName(data, KeyWording::english);
                what = QStringLiteral("keys ") + (keys.isEmpty() ? QStringLiteral("none") : keys);
            } else {
                QStringList bytes;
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
    return text;
}

} // namespace

std::optional<int> CliRunner::buttonIndex(const QString& setting, int buttonCount) {
    if (!options_.button) {
        fail(kBadUsage, QStringLiteral("%1 belongs to a button: add --button N.").arg(setting));
        return std::nullopt;
    }
    // Counted as the window's chips are: "Key 0" is --button 0.
    if (*options_.button >= buttonCount) {
        fail(kBadUsage, QStringLiteral("--button %1: this device has %2 buttons, Key 0 to Key %3.")
                            .arg(*options_.button)
                            .arg(buttonCount)
                            .arg(buttonCount - 1));
        return std::nullopt;
    }
    return *options_.button;
}

QCoro::Task<std::optional<QJsonValue>> CliRunner::readSetting(QString name) {
    KeyModeConfig& modes = home_->keyModeConfig();
    KeyLighting& light = home_->keyLighting();
    DeviceSettings& device = home_->deviceSettings();
    std::optional<QJsonValue> none;
    if (name == QLatin1String("mode")) {
        auto reading = modes.readKeyMode();
        const bool answered = co_await reading;
        co_return answered ? std::optional<QJsonValue>(modes.keyMode()) : none;
    }
    if (name == QLatin1String("macro")) {
        MacroConfig& macros = home_->macroConfig();
        auto reading = macros.readMacroData();
        if (!co_await reading || !macros.lastReadComplete())
            co_return none;
        const QByteArray json =
            ProfileJson::writeMacros({macros.pressMacroEntries(), macros.releaseMacroEntries()});
        co_return QJsonValue(QJsonDocument::fromJson(json).object());
    }
    if (name == QLatin1String("rgb-mode")) {
        auto reading = light.readRgbMode();
        const bool answered = co_await reading;
        co_return answered ? std::optional<QJsonValue>(light.rgbMode()) : none;
    }
    if (name == QLatin1String("rgb-color")) {
        auto reading = light.getRgbSetting();
        const bool answered = co_await reading;
        co_return answered
            ? std::optional<QJsonValue>(ProfileJson::colorText(light.rgbColor().toBytes()))
            : none;
    }
    if (name == QLatin1String("rgb-brightness")) {
        auto reading = light.readRgbBrightness();
        const bool answered = co_await reading;
        co_return answered ? std::optional<QJsonValue>(light.rgbBrightness()) : none;
    }
    if (name == QLatin1String("rgb-speed")) {
        auto reading = light.readRgbDelay();
        const bool answered = co_await reading;
        co_return answered ? std::optional<QJsonValue>(light.rgbDelay()) : none;
    }
    if (name == QLatin1String("ble-name")) {
        auto reading = device.readBleName();
        const bool answered = co_await reading;
        co_return answered ? std::optional<QJsonValue>(device.bleName()) : none;
    }
    if (name == QLatin1String("ble-power")) {
        auto reading = device.readBlePower();
        const bool answered = co_await reading;
        co_return answered ? std::optional<QJsonValue>(device.blePower()) : none;
    }
    auto reading = device.readAutoShutdown();
    const bool answered = co_await reading;
    co_return answered ? std::optional<QJsonValue>(device.autoShutdown()) : none;
}

QCoro::Task<int> CliRunner::get() {
    if (options_.arguments.isEmpty())
        co_return fail(kBadUsage, QStringLiteral("get needs a setting: get SETTING [--button N] "
                                                 "(settings: %1)")
                                      .arg(settingNames()));
    if (options_.arguments.size() != 1)
        co_return fail(kBadUsage, QStringLiteral("get takes one setting name."));
    const QString name = options_.arguments.front();
    const SettingInfo* info = findSetting(name);
    if (!info)
        co_return fail(
            kBadUsage,
            QStringLiteral("Unknown setting '%1' (settings: %2).").arg(name, settingNames()));
    if (!info->readable)
        co_return fail(kBadUsage, QStringLiteral("The device cannot report %1; it can only be "
                                                 "written with set.")
                                      .arg(name));
    if (info->perButton && !options_.button)
        co_return fail(kBadUsage,
                       QStringLiteral("%1 belongs to a button: add --button N.").arg(name));
    if (!info->perButton && options_.button)
        co_return fail(
            kBadUsage,
            QStringLiteral("%1 is a setting of the whole device: drop --button.").arg(name));
    auto connecting = connect(Need::multiButton);
    if (const int code = co_await connecting; code != kDone)
        co_return code;
    QJsonObject json{{QStringLiteral("setting"), name}};
    if (info->perButton) {
        const auto button = buttonIndex(name, home_->keyCount());
        if (!button)
            co_return kBadUsage;
        home_->currentButton.set(*button);
        json.insert(QStringLiteral("button"), *button);
    }
    auto reading = readSetting(name);
    const std::optional<QJsonValue> value = co_await reading;
    if (!value)
        co_return fail(kDeviceError, QStringLiteral("No reply from the device for %1.").arg(name));
    json.insert(QStringLiteral("value"), *value);
    // The macro lists print as JSON that set takes back, then as readable
    // lines.
    QString text = printable(*value);
    if (name == QLatin1String("macro"))
        text += QLatin1Char('\n') + macroListing(value->toObject()).chopped(1);
    print(json, text);
    co_return kDone;
}

QCoro::Task<int> CliRunner::set() {
    const QStringList& args = options_.arguments;
    if (args.isEmpty())
        co_return fail(kBadUsage, QStringLiteral("set needs a setting and a value: set SETTING "
                                                 "VALUE [--button N] (settings: %1)")
                                      .arg(settingNames()));
    const QString name = args.value(0);
    const SettingInfo* info = findSetting(name);
    if (!info)
        co_return fail(
            kBadUsage,
            QStringLiteral("Unknown setting '%1' (settings: %2).").arg(name, settingNames()));
    const bool status = name == QLatin1String("status-color");
    if (args.size() < (status ? 3 : 2))
        co_return fail(kBadUsage, QStringLiteral("set %1 needs %2: %3")
                                      .arg(name,
                                           status && args.size() == 2 ? QStringLiteral("a colour")
                                           : status ? QStringLiteral("a light and a colour")
                                                    : QStringLiteral("a value"),
                                           setUsage(*info)));
    if (args.size() != (status ? 3 : 2))
        co_return fail(kBadUsage,
                       QStringLiteral("Too many values. Usage: %1").arg(setUsage(*info)));
    const QString text = args.back();
    // Everything that does not depend on the device is checked before it is
    // touched.
    std::int64_t number = 0;
    protocol::RgbBytes colour;
    if (const Range* range = rangeOf(name)) {
        const auto parsed = wholeNumber(text, range->min, range->max);
        if (!parsed)
            co_return fail(kBadUsage, QStringLiteral("%1 must be a whole number %2..%3, not '%4'.")
                                          .arg(name)
                                          .arg(range->min)
                                          .arg(range->max)
                                          .arg(text));
        number = *parsed;
    }
    if (status && !kStatusLights.contains(args[1]))
        co_return fail(kBadUsage, QStringLiteral("Unknown status light '%1': use bluetooth, usb, "
                                                 "charging or full-charge.")
                                      .arg(args[1]));
    if (status || name == QLatin1String("rgb-color")) {
        const auto parsed = ProfileJson::parseColor(text);
        if (!parsed)
            co_return fail(kBadUsage, QStringLiteral("%1 must be a colour written #RRGGBB, not "
                                                     "'%2'.")
                                          .arg(name, text));
        colour = *parsed;
    }
    if (name == QLatin1String("ble-name")) {
        if (const auto problem = ProfileLimits::bleNameProblem(text))
            co_return fail(kBadUsage, QStringLiteral("ble-name %1.").arg(*problem));
    }
    if (info->perButton && !options_.button)
        co_return fail(kBadUsage,
                       QStringLiteral("%1 belongs to a button: add --button N.").arg(name));
    if (!info->perButton && options_.button)
        co_return fail(
            kBadUsage,
            QStringLiteral("%1 is a setting of the whole device: drop --button.").arg(name));

    auto connecting = connect(Need::multiButton);
    if (const int code = co_await connecting; code != kDone)
        co_return code;
    std::optional<ProfileJson::Macros> macros;
    if (name == QLatin1String("macro")) {
        auto parsed = ProfileJson::readMacros(text.toUtf8(), home_->macroLen());
        if (const auto* error = std::get_if<ProfileError>(&parsed))
            co_return fail(kBadUsage, QStringLiteral("macro: ") + error->message());
        macros = std::get<ProfileJson::Macros>(parsed);
    }
    if (info->perButton) {
        const auto button = buttonIndex(name, home_->keyCount());
        if (!button)
            co_return kBadUsage;
        home_->currentButton.set(*button);
    }

    KeyModeConfig& modes = home_->keyModeConfig();
    KeyLighting& light = home_->keyLighting();
    DeviceSettings& device = home_->deviceSettings();
    SystemRgb& statusLight = home_->systemRgb();
    QJsonValue expected;
    std::optional<QCoro::Task<bool>> writing;
    if (name == QLatin1String("mode")) {
        modes.setKeyMode(static_cast<int>(number));
        writing.emplace(modes.writeKeyMode());
        expected = static_cast<int>(number);
    } else if (name == QLatin1String("loop-interval")) {
        modes.setMacroLoopInterval(number);
        writing.emplace(modes.writeMacroLoopInterval());
    } else if (name == QLatin1String("loop-count")) {
        modes.setMacroLoopCount(number);
        writing.emplace(modes.writeMacroLoopCount());
    } else if (name == QLatin1String("macro")) {
        home_->macroConfig().replaceMacroEntries(macros->press, macros->release);
        writing.emplace(home_->macroConfig().writeMacroLists());
        expected = QJsonDocument::fromJson(ProfileJson::writeMacros(*macros)).object();
    } else if (name == QLatin1String("rgb-mode")) {
        light.setRgbMode(static_cast<int>(number));
        writing.emplace(light.writeRgbMode());
        expected = static_cast<int>(number);
    } else if (name == QLatin1String("rgb-color")) {
        light.setRgbColor(RgbColor::fromBytes(colour));
        writing.emplace(light.sendRgbSetting());
        expected = ProfileJson::colorText(colour);
    } else if (name == QLatin1String("rgb-brightness")) {
        light.setRgbBrightness(static_cast<int>(number));
        writing.emplace(light.writeRgbBrightness());
        expected = static_cast<int>(number);
    } else if (name == QLatin1String("rgb-speed")) {
        light.setRgbDelay(static_cast<int>(number));
        writing.emplace(light.writeRgbDelay());
        expected = static_cast<int>(number);
    } else if (status) {
        using Field = SystemRgb::Field;
        static constexpr Field kFields[] = {&SystemRgbConfig::btRgb, &SystemRgbConfig::usbRgb,
                                            &SystemRgbConfig::chargingRgb,
                                            &SystemRgbConfig::fullChargeRgb};
        const auto which = static_cast<std::size_t>(kStatusLights.indexOf(args[1]));
        statusLight.setColor(kFields[which],
                             protocol::packRgb(colour.red, colour.green, colour.blue));
        writing.emplace(which == 0   ? statusLight.writeBtRgb()
                        : which == 1 ? statusLight.writeUsbRgb()
                        : which == 2 ? statusLight.writeChargingRgb()
                                     : statusLight.writeFullChargeRgb());
    } else if (name == QLatin1String("ble-name")) {
        writing.emplace(device.writeBleName(text));
        expected = text;
    } else if (name == QLatin1String("ble-power")) {
        device.setBlePower(static_cast<int>(number));
        writing.emplace(device.writeBlePower());
        expected = static_cast<int>(number);
    } else {
        device.autoShutdown.set(static_cast<int>(number));
        writing.emplace(device.writeAutoShutdown());
        expected = static_cast<int>(number);
    }
    QCoro::Task<bool>& write = *writing;
    if (!co_await write)
        co_return fail(kDeviceError, QStringLiteral("Could not write %1 to the device.").arg(name));

    if (info->readable) {
        auto reading = readSetting(name);
        const std::optional<QJsonValue> value = co_await reading;
        if (!value)
            co_return fail(kDeviceError, QStringLiteral("%1 written, but the read-back got no "
                                                        "reply.")
                                             .arg(name));
        if (*value != expected) {
            if (options_.json)
                out_ << QJsonDocument(QJsonObject{{QStringLiteral("error"),
                                                   QStringLiteral("read-back differs")},
                                                  {QStringLiteral("exitCode"), kDiffers},
                                                  {QStringLiteral("wrote"), expected},
                                                  {QStringLiteral("read"), *value}})
                            .toJson(QJsonDocument::Indented);
            err_ << "pttkeys-cli: " << name << " written as " << printable(expected)
                 << ", but the device reports " << printable(*value) << Qt::endl;
            co_return kDiffers;
        }
    }
    // The radio and power parameters are stored by the device as they are
    // written; the name and power are used from the next restart on.
    const bool radio = name == QLatin1String("ble-name") || name == QLatin1String("ble-power");
    const QString done =
        radio ? QStringLiteral("%1 written; the device keeps it and uses it after a restart "
                               "(`pttkeys-cli restart`).")
        : name == QLatin1String("auto-shutdown")
            ? QStringLiteral("%1 written; the device keeps it.")
            : QStringLiteral("%1 written (run `pttkeys-cli save` to keep it after a restart).");
    print(QJsonObject{{QStringLiteral("setting"), name}, {QStringLiteral("written"), true}},
          done.arg(name));
    co_return kDone;
}

} // namespace pttkeys::cli
