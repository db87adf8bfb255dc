// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace pttkeys::cli {

// What the tool's exit status says.
enum ExitCode : int {
    kDone = 0,
    kDeviceError = 1, // not found, not opened, no reply, a frame not sent, no output file
    kBadUsage = 2,    // bad command line or bad file; nothing written
    kDiffers = 3,     // written, but the read-back differs
};

struct CliOptions {
    QString command;             // list, info, dump, apply, preset, get, set, ...
    QStringList arguments;       // what follows the command
    std::optional<QString> demo; // "multi" or "legacy": run on an emulated device
    bool demoReset = false;      // the emulated device starts from its factory state
    QString devicePath;
    bool json = false;
    std::optional<int> button; // from 0, as the window's chips count: 0 is "Key 0"
    QString output;
    bool yes = false;
    // Go on with an action that overwrites the device when no snapshot of
    // it could be made first.
    bool noSnapshot = false;
};

// The options, or the text to print and the status to exit with (--help,
// --version, a usage error).
struct ParsedCommandLine {
    std::optional<CliOptions> options;
    int exitCode = kDone;
    QString text;
};

// `arguments` as QCoreApplication::arguments() gives them, program first.
// A usage error's text is one line, "pttkeys-cli: ...". With --demo-reset and
// no command the options come back with an empty command: reset, nothing more.
ParsedCommandLine parseCliArguments(const QStringList& arguments);

QString cliHelpText();

} // namespace pttkeys::cli
