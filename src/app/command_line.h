// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <optional>

namespace pttkeys {

struct CommandLine {
    // Set when the tool runs on an emulated device: "multi" or "legacy".
    std::optional<QString> demo;
    // The emulated device starts from its factory state (implies demo).
    bool demoReset = false;
    // Set when the program only prints `text` and ends with this status:
    // --help, --version, a usage error. No window is made then.
    std::optional<int> exitCode;
    QString text;
};

// Parses the options; needs a QCoreApplication (a QApplication is not
// required: --help and --version are answered without a display). Options
// avoid the names Qt takes for itself (-style, -platform).
CommandLine parseCommandLine(const QStringList& arguments);

// Whether the arguments only ask for text (--help, --version): then main()
// answers them without opening a display.
bool wantsTextOnly(int argc, char** argv);

} // namespace pttkeys
