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

// The arguments without the window system's own options (-platform NAME,
// -style NAME, -reverse, ...), which QApplication takes out itself: what
// parseCommandLine sees of them before any display is opened.
QStringList withoutWindowSystemOptions(const QStringList& arguments);

} // namespace pttkeys
