// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_setting_table.h"

#include "cli/cli_vocabulary.h"
#include "controller/settings/setting.h"

#include <vector>

namespace pttkeys::cli {

namespace {
// "0-65535" for a number named by a word (MS, COUNT); "0-3" names itself.
QString rangeOf(const Setting& setting) {
    // Only the first character of the value's help text is tested: help starting with a digit,
    // such as "0-3", already spells out its range, while a word such as MS needs one added.
    const bool namedByWord = !QChar::isDigit(static_cast<char32_t>(setting.valueHelp[0]));
    if (setting.type == SettingType::number && namedByWord)
        return QStringLiteral("%1-%2").arg(setting.accepted.min).arg(setting.accepted.max);
    // For a text setting accepted.max is a length, so only the upper bound is given.
    if (setting.type == SettingType::text)
        return QStringLiteral("up to %1 characters").arg(setting.accepted.max);
    // An empty range tells cliSettingsHelp to print the value's help alone.
    return {};
}

// The setting table as the command line names it.
const std::vector<SettingInfo>& settings() {
    // Built once, on the first call, so it can be used while other files are still initialising
    // their own statics.
    static const std::vector<SettingInfo> infos = [] {
        std::vector<SettingInfo> out;
        for (const Setting& setting : settingTable())
            out.push_back({setting.name, setting.scope == SettingScope::button, setting.reportable,
                           setting.valueHelp, rangeOf(setting)});
        return out;
    }();
    return infos;
}
} // namespace

// The span views the static vector behind settings(), so it stays valid until the program's
// statics are destroyed.
std::span<const SettingInfo> cliSettingTable() {
    return settings();
}

QString cliSettingsHelp() {
    QString text = QStringLiteral("Settings (get reads one, set writes one; a button's take "
                                  "--button N):\n");
    for (const SettingInfo& info : settings()) {
        QString value = QLatin1String(info.value);
        if (!info.range.isEmpty())
            value += QLatin1Char(' ') + info.range;
        // The width -16 pads the name on the right to 16 characters; a longer name is kept whole.
        QString line = QStringLiteral("  %1 %2").arg(QLatin1String(info.name), -16).arg(value);
        QStringList notes{info.perButton ? QStringLiteral("button") : QStringLiteral("device")};
        if (!info.readable)
            notes << QStringLiteral("set only");
        // Padding to 47 columns lines up the notes; leftJustified does not truncate here, so a
        // longer line only pushes its notes further right.
        line = line.leftJustified(47) + QLatin1Char(' ') + notes.join(QStringLiteral(", "));
        text += line + QLatin1Char('\n');
    }
    return text;
}

// The order is part of the contract: CliRunner::set turns a light's position here into the colour
// field and the write operation it uses, so a reordering must be made there as well.
const QStringList& cliStatusLightTable() {
    static const QStringList lights{QStringLiteral("bluetooth"), QStringLiteral("usb"),
                                    QStringLiteral("charging"), QStringLiteral("full-charge")};
    return lights;
}

QStringList cliSettingNames() {
    QStringList names;
    for (const SettingInfo& info : settings())
        names << QLatin1String(info.name);
    return names;
}

QStringList cliReadableSettingNames() {
    QStringList names;
    for (const SettingInfo& info : settings())
        if (info.readable)
            names << QLatin1String(info.name);
    return names;
}

const QStringList& cliStatusLights() {
    return cliStatusLightTable();
}

} // namespace pttkeys::cli
