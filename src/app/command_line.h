// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <optional>

namespace pttkeys {

struct CommandLine {
    // Set when the tool runs on an emulated device: "multi" or "legacy".
    std::optional<QString> demo;
};

// Parses the options; prints help or version and exits for --help and
// --version. Options avoid the names Qt takes for itself (-style, -platform).
CommandLine parseCommandLine(const QStringList& arguments);

} // namespace pttkeys
