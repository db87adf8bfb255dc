// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QStringList>

// The words pttkeys-cli understands, read from the tables that parse and run
// them, so that the completion scripts written from these cannot drift from
// the program. Each is defined beside its table.
namespace pttkeys::cli {

// cli_options.cpp: the commands, the options as the parser takes them, and
// the emulated devices --demo=KIND offers.
const QStringList& cliCommands();
QList<QCommandLineOption> cliOptionList();
const QStringList& cliDemoKinds();

// cli_setting_table.cpp: the settings `set` writes, those `get` can read back, and
// the status lights `set status-color` names.
QStringList cliSettingNames();
QStringList cliReadableSettingNames();
const QStringList& cliStatusLights();

} // namespace pttkeys::cli
