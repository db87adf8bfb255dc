// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace pttkeys {
namespace {

// What the window's command line turns into: which emulated device, if any,
// or the line printed and the status the program ends with.
TEST(CommandLine, DemoKindAndStrayWords) {
    struct Case {
        QStringList arguments;
        std::optional<QString> demo;
        std::optional<int> exitCode;
        const char* textStart;
    };
    const QString multi = QStringLiteral("multi");
    const QString legacy = QStringLiteral("legacy");
    const Case cases[] = {
        {{}, std::nullopt, std::nullopt, ""},
        {{"--demo"}, multi, std::nullopt, ""},
        {{"--demo", "legacy"}, legacy, std::nullopt, ""},
        {{"--demo=legacy"}, legacy, std::nullopt, ""},
        {{"--demo", "--demo-reset"}, multi, std::nullopt, ""},
        {{"--demo-reset", "--demo", "legacy"}, legacy, std::nullopt, ""},
        {{"--demo-reset"}, multi, std::nullopt, ""},
        {{"--demo", "phone"}, std::nullopt, 2, "pttkeys: unknown demo device 'phone'"},
        {{"legacy"}, std::nullopt, 2, "pttkeys: unexpected argument 'legacy'"},
        {{"--demo", "multi", "extra"}, std::nullopt, 2, "pttkeys: unexpected argument 'extra'"},
        {{"--nope"}, std::nullopt, 2, "pttkeys: Unknown option 'nope'"},
    };
    for (const Case& c : cases) {
        const CommandLine line =
            parseCommandLine(QStringList{QStringLiteral("pttkeys")} + c.arguments);
        const std::string name = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(line.demo, c.demo) << name;
        EXPECT_EQ(line.exitCode, c.exitCode) << name;
        const QString start = QString::fromLatin1(c.textStart);
        EXPECT_EQ(line.text.left(start.size()), start) << name;
    }
}

// Before the window system starts, its own options (which QApplication
// takes out later) are no usage error; everything else stays for the parser.
TEST(CommandLine, WindowSystemOptionsAreLeftToTheWindowSystem) {
    const struct {
        QStringList arguments;
        QStringList kept;
    } cases[] = {
        {{"pttkeys", "-platform", "offscreen", "--demo"}, {"pttkeys", "--demo"}},
        {{"pttkeys", "--style=Fusion", "-reverse", "legacy"}, {"pttkeys", "legacy"}},
        {{"pttkeys", "-style", "Fusion", "--frob"}, {"pttkeys", "--frob"}},
        {{"pttkeys", "--demo", "legacy"}, {"pttkeys", "--demo", "legacy"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutWindowSystemOptions(c.arguments), c.kept)
            << c.arguments.join(u' ').toStdString();
}

} // namespace
} // namespace pttkeys
