// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_setting_table.h"

#include "cli/cli_vocabulary.h"

namespace pttkeys::cli {

namespace {
constexpr SettingInfo kSettings[] = {
    {"mode", true, true},           {"loop-interval", true, false}, {"loop-count", true, false},
    {"macro", true, true},          {"rgb-mode", true, true},       {"rgb-color", true, true},
    {"rgb-brightness", true, true}, {"rgb-speed", true, true},      {"status-color", false, false},
    {"ble-name", false, true},      {"ble-power", false, true},     {"auto-shutdown", false, true},
};
} // namespace

std::span<const SettingInfo> cliSettingTable() {
    return kSettings;
}

const QStringList& cliStatusLightTable() {
    static const QStringList lights{QStringLiteral("bluetooth"), QStringLiteral("usb"),
                                    QStringLiteral("charging"), QStringLiteral("full-charge")};
    return lights;
}

QStringList cliSettingNames() {
    QStringList names;
    for (const SettingInfo& info : kSettings)
        names << QLatin1String(info.name);
    return names;
}

QStringList cliReadableSettingNames() {
    QStringList names;
    for (const SettingInfo& info : kSettings)
        if (info.readable)
            names << QLatin1String(info.name);
    return names;
}

const QStringList& cliStatusLights() {
    return cliStatusLightTable();
}

} // namespace pttkeys::cli
