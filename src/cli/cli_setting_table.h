// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <span>

namespace pttkeys::cli {

struct SettingInfo {
    const char* name;
    bool perButton;
    bool readable;     // the device can report it
    const char* value; // how its value is written in a usage line
    QString range;     // the values `set` takes, when the value's name does not say
};

// Every setting `get` and `set` know, as the setting table lists them. The
// loop values and the status colours are only ever written: the device has
// no command that reports them. Kept apart from the commands so the argument
// parser and its completion script can use it without the device code.
std::span<const SettingInfo> cliSettingTable();
// The help's lines on them: each name, its value and range, button or device.
QString cliSettingsHelp();

// The status lights `set status-color` names, in the order of their colours.
const QStringList& cliStatusLightTable();

} // namespace pttkeys::cli
