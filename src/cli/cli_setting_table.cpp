// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_setting_table.h"

#include "cli/cli_vocabulary.h"

namespace pttkeys::cli {

namespace {
constexpr SettingInfo kSettings[] = {
    {"mode", true, true, "0-3"},
    {"loop-interval", true, false, "MS"},
    {"loop-count", true, false, "COUNT"},
    {"macro", true, true, "JSON"},
    {"rgb-mode", true, true, "0-8"},
    {"rgb-color", true, true, "#RRGGBB"},
    {"rgb-brightness", true, true, "1-10"},
    {"rgb-speed", true, true, "MS"},
    {"status-color", false, false, "bluetooth|usb|charging|full-charge #RRGGBB"},
    {"ble-name", false, true, "NAME"},
    {"ble-power", false, true, "0-10"},
    {"auto-shutdown", false, true, "SECONDS"},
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
