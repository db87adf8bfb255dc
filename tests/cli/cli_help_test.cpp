// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_options.h"
#include "cli/cli_runner.h"
#include "cli/english_text.h"
#include "controller/choice_labels.h"
#include "device/emulated_hid_backend.h"
#include "emulator/multi_button_device.h"
#include "protocol/quick_presets.h"
#include "support/await_task.h"
#include "support/emulated_controller.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;

namespace {

// The lines of the help's block that starts with `title`, up to its blank line.
QStringList block(const QString& title) {
    const QString help = cli::cliHelpText();
    const qsizetype start = help.indexOf(QLatin1Char('\n') + title);
    EXPECT_GE(start, 0) << title.toStdString();
    const qsizetype end = help.indexOf(QStringLiteral("\n\n"), start + 1);
    return help.mid(start + 1, end - start - 1).split(QLatin1Char('\n')).mid(1);
}

// Each of `labels` as the help numbers it, with `cut` (%1 the number) taken
// out of the name.
template <std::size_t N>
QStringList numbered(const std::array<const char*, N>& labels, const char* cut = nullptr) {
    QStringList lines;
    for (std::size_t i = 0; i < N; ++i) {
        QString name = QString::fromUtf8(labels[i]);
        if (cut)
            name.remove(QString::fromLatin1(cut).arg(i));
        lines << QStringLiteral("  %1  %2").arg(i).arg(name);
    }
    return lines;
}

} // namespace

// The help names every work mode, lighting effect and quick preset by its
// number, from the tables the window and the device use: a renamed or added
// one changes the help (and the manual page written from it).
TEST(CliHelp, NamesEveryWorkModeEffectAndPresetFromTheTables) {
    EXPECT_EQ(block(QStringLiteral("Work modes")), numbered(kKeyModeLabels, "Mode %1: "));
    EXPECT_EQ(block(QStringLiteral("Lighting effects")), numbered(kLightingEffectLabels));
    QStringList presets;
    int number = 1;
    for (const protocol::_Preset& preset : protocol::quickPresets())
        presets << QStringLiteral("  %1  %2")
                       .arg(number++)
                       .arg(cli::englishText(preset.presetName.c_str()));
    EXPECT_EQ(block(QStringLiteral("Quick presets")), presets);
    // In English, not as the Chinese keys the presets are kept under.
    ASSERT_FALSE(presets.isEmpty());
    EXPECT_EQ(presets.front(), QStringLiteral("  1  Wheel up/down — short-video apps"));
    // A number setting named by a word says its range.
    EXPECT_TRUE(cli::cliHelpText().contains(QStringLiteral("  auto-shutdown    SECONDS 0-65535")));
}

// The help's macro example is one `set macro` takes, and get names its keys
// back as the help does.
TEST(CliHelp, TheMacroExampleIsAcceptedAsWritten) {
    const QString help = cli::cliHelpText();
    for (const char* field :
         {"\"pressMacro\"", "\"releaseMacro\"", "\"reportId\"", "\"delayMs\"", "\"data\""})
        EXPECT_TRUE(help.contains(QLatin1String(field))) << field;
    const qsizetype start = help.indexOf(QStringLiteral("set macro '"));
    ASSERT_GE(start, 0);
    const qsizetype end = help.indexOf(QStringLiteral("' --button 0"), start);
    ASSERT_GT(end, start);
    QString json = help.mid(start + 11, end - start - 11);
    json.replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_TRUE(help.contains(QStringLiteral("Ctrl+Shift+M pressed")));

    EmulatedHidBackend backend;
    backend.attach(
        emulator::EmulatedDevice{.firmware = std::make_shared<emulator::MultiButtonDevice>()});
    QTemporaryDir folder;
    const auto run = [&](QStringList arguments, QString& out) {
        arguments.prepend(QStringLiteral("pttkeys-cli"));
        const cli::ParsedCommandLine line = cli::parseCliArguments(arguments);
        EXPECT_TRUE(line.options) << line.text.toStdString();
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        cli::CliRunner runner(backend, EmulatedController::fastTiming(), outStream, errStream,
                              SnapshotStore(folder.filePath(QStringLiteral("snapshots"))));
        const int code = awaitTask(runner.run(*line.options));
        outStream.flush();
        EXPECT_EQ(code, cli::kDone) << err.toStdString();
    };
    QString written;
    run({QStringLiteral("set"), QStringLiteral("macro"), json, QStringLiteral("--button"),
         QStringLiteral("0")},
        written);
    QString read;
    run({QStringLiteral("get"), QStringLiteral("macro"), QStringLiteral("--button"),
         QStringLiteral("0")},
        read);
    EXPECT_EQ(read, QStringLiteral("Press macro:\n  1. Ctrl+Shift+M, 20 ms\n  2. no keys, 20 ms\n"
                                   "Release macro: none\n"));
}
