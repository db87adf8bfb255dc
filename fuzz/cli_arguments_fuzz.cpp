// SPDX-License-Identifier: GPL-3.0-or-later
// pttkeys-cli's argument parser: the input split at 0 bytes into arguments.
// Whatever is typed, it gives options for a known command (or the demo
// reset alone) or a usage error with a message; never a crash.
#include "cli/cli_options.h"
#include "fuzz_check.h"

#include <QStringList>
#include <cstddef>
#include <cstdint>

using namespace pttkeys::cli;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList arguments{QStringLiteral("pttkeys-cli")};
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QByteArray& piece : bytes.split('\0'))
        arguments << QString::fromUtf8(piece);

    const ParsedCommandLine line = parseCliArguments(arguments);
    if (line.options) {
        // No command only with --demo-reset, which resets the demo device
        // and does nothing more.
        FUZZ_CHECK(!line.options->command.isEmpty() ||
                   (line.options->demoReset && line.options->demo));
        FUZZ_CHECK(line.exitCode == kDone);
    } else {
        FUZZ_CHECK(line.exitCode == kDone || line.exitCode == kBadUsage);
        FUZZ_CHECK(!line.text.isEmpty());
    }
    return 0;
}
