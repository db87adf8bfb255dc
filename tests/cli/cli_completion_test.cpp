// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_options.h"
#include "cli/cli_vocabulary.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace pttkeys;

namespace {

cli::ParsedCommandLine parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("pttkeys-cli"));
    return cli::parseCliArguments(arguments);
}

// The first words of the help's "Commands:" block, `a | b` naming two: what
// the manual page, written from the help, documents.
QStringList helpCommands() {
    const QString help = cli::cliHelpText();
    const qsizetype start = help.indexOf(QStringLiteral("\nCommands:\n"));
    const qsizetype end = help.indexOf(QStringLiteral("\n\n"), start + 1);
    QStringList commands;
    static const QRegularExpression row(QStringLiteral("^  ([a-z-]+)(?: \\| ([a-z-]+))?"),
                                        QRegularExpression::MultilineOption);
    auto rows = row.globalMatch(help.mid(start, end - start));
    while (rows.hasNext()) {
        const auto match = rows.next();
        commands << match.captured(1);
        if (match.hasCaptured(2))
            commands << match.captured(2);
    }
    return commands;
}

} // namespace

TEST(CliCompletionTest, PrintsTheBashScriptAndRefusesOtherShells) {
    const cli::ParsedCommandLine bash =
        parse({QStringLiteral("--completion"), QStringLiteral("bash")});
    EXPECT_FALSE(bash.options);
    EXPECT_EQ(bash.exitCode, cli::kDone);
    EXPECT_TRUE(bash.text.contains(QStringLiteral("\ncomplete -F _pttkeys_cli pttkeys-cli\n")));

    struct Case {
        QStringList arguments;
        QString message;
    };
    const Case refused[] = {
        {{QStringLiteral("--completion"), QStringLiteral("tcsh")},
         QStringLiteral("No completion for the shell 'tcsh': use bash.")},
        {{QStringLiteral("--completion")}, QStringLiteral("Missing value after '--completion'")},
    };
    for (const Case& c : refused) {
        const cli::ParsedCommandLine line = parse(c.arguments);
        EXPECT_FALSE(line.options) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(line.exitCode, cli::kBadUsage) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(line.text.contains(c.message)) << line.text.toStdString();
    }
}

// The manual page and the completion come from the help and from the
// command table: a command in one must be in the other.
TEST(CliCompletionTest, HelpListsEveryCommandTheProgramRuns) {
    QStringList documented = helpCommands();
    QStringList known = cli::cliCommands();
    documented.removeDuplicates(); // legacy get, legacy set
    documented.sort();
    known.sort();
    EXPECT_EQ(documented.join(u' ').toStdString(), known.join(u' ').toStdString());
}
