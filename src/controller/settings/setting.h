// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace pttkeys {

// Whether a setting is kept once per device or once per button.
enum class SettingScope { device, button };

// How a setting's value looks: a whole number, text, one colour (#RRGGBB),
// a button's two macro lists, or the four status light colours.
enum class SettingType { number, text, color, macros, statusColors };

// A whole-number range, both ends included.
struct SettingRange {
    std::int64_t min = 0;
    std::int64_t max = 0;
};

// One device setting as every front end sees it. The rows are in
// setting_rows.h; the command line, the profile file and its transfer to
// and from the device all read them, so a new setting is one row there.
struct Setting {
    // Its C++ name in the table, and its name on the command line.
    const char* id;
    const char* name;
    SettingScope scope;
    SettingType type;
    // What `set` and the panels accept (numbers; the longest text for text).
    SettingRange accepted;
    // What a profile may hold: a dump keeps any value the device reported.
    SettingRange held;
    // Its place in a profile, under "buttons[i]." or "device.". Empty for
    // the macros, whose two lists stand directly in the button.
    const char* profileKey;
    // Whether the device can report it. One it cannot is optional in a
    // profile, where what this tool last wrote to the device stands for it.
    bool reportable;
    // What `--help` says of its value.
    const char* valueHelp;

    QString qName() const { return QString::fromLatin1(name); }
    // "buttons[2].lighting.brightness", "device.bleName"; for the macros,
    // which stand in the button as its two lists, "buttons[2].macros".
    QString profilePath(int button) const;
};

// Every setting, in the order the profile and `--help` list them.
std::span<const Setting> settingTable();
const Setting* findSetting(const QString& name);

} // namespace pttkeys
