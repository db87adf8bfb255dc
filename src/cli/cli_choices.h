// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

// The numbered choices the command line takes, named from the tables the
// window and the device use: the help, the manual page (written from the
// help) and the completion all read them here.
namespace pttkeys::cli {

struct CliChoice {
    int value;
    QString name;
};

// `set mode`: the work modes of a button ("No Send", ...).
std::vector<CliChoice> cliWorkModes();
// `set rgb-mode`: the lighting effects of a button ("Off", ...).
std::vector<CliChoice> cliLightingEffects();
// `preset N`: the quick presets, from 1, by their English names.
std::vector<CliChoice> cliPresets();

// The help's sections on the choices above and on the step format `set
// macro` takes, with an example.
QString cliChoicesHelp();

} // namespace pttkeys::cli
