// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_options.h"

#include "cli/cli_choices.h"
#include "cli/cli_completion.h"
#include "cli/cli_setting_table.h"
#include "cli/cli_vocabulary.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>

namespace pttkeys::cli {

namespace {
// Turns the argument list into either filled options for a command to run or a finished answer
// with its text and exit status; no device is touched. The command and option tables also feed the
// completion script. Parsing first rewrites a bare --demo, looks for unknown options and lets
// QCommandLineParser split the rest. Help, version and completion are answered next, and only then
// are the demo kind, the command and the options that go with it checked. The first problem found
// ends the parse with a usage error.
const QStringList kCommands{
    QStringLiteral("list"),     QStringLiteral("info"),          QStringLiteral("dump"),
    QStringLiteral("apply"),    QStringLiteral("preset"),        QStringLiteral("get"),
    QStringLiteral("set"),      QStringLiteral("save"),          QStringLiteral("restart"),
    QStringLiteral("shutdown"), QStringLiteral("factory-reset"), QStringLiteral("legacy")};
// "multi" is also what a bare --demo and a lone --demo-reset stand for, and the error for an
// unknown kind spells out both names, so a change here must be carried over to
// parseCliArguments().
const QStringList kDemoKinds{QStringLiteral("multi"), QStringLiteral("legacy")};
} // namespace

const QStringList& cliCommands() {
    return kCommands;
}

const QStringList& cliDemoKinds() {
    return kDemoKinds;
}

QList<QCommandLineOption> cliOptionList() {
    // The third field makes an option take a value, and its wording matters: valueCompletion()
    // chooses by "file", "path" and "shell". Descriptions are left empty because the help comes
    // from cliHelpText(), not from QCommandLineParser.
    return {
        {QStringLiteral("demo"), QString(), QStringLiteral("kind")},
        {QStringLiteral("demo-reset"), QString()},
        {QStringLiteral("device"), QString(), QStringLiteral("path")},
        {QStringLiteral("json"), QString()},
        {QStringLiteral("button"), QString(), QStringLiteral("N")},
        {{QStringLiteral("o"), QStringLiteral("output")}, QString(), QStringLiteral("file")},
        {QStringLiteral("yes"), QString()},
        {QStringLiteral("no-snapshot"), QString()},
        {QStringLiteral("completion"), QString(), QStringLiteral("shell")},
        {{QStringLiteral("h"), QStringLiteral("help")}, QString()},
        {QStringLiteral("version"), QString()},
    };
}

QString cliHelpText() {
    // The commands and options here are typed by hand; only the settings and choices in the middle
    // come from tables. A new command or option needs its line here as well as its table entry.
    return QStringLiteral(
               "Usage: pttkeys-cli [options] COMMAND [ARGUMENTS]\n"
               "Reads and writes the configuration of a programmable push-to-talk button.\n"
               "\n"
               "Commands:\n"
               "  list                       matching devices: interfaces, product type, buttons\n"
               "  info                       what the connected device is and its device settings\n"
               "  dump [-o FILE]             the whole configuration as a profile (JSON)\n"
               "  apply FILE                 check a profile, write it, store it, read it back\n"
               "  preset N                   write quick preset N (see below) to Key 0 and Key 1,\n"
               "                             store it and read it back\n"
               "  get SETTING [--button N]   read one setting\n"
               "  set SETTING VALUE [--button N]\n"
               "                             write one setting (save keeps it after a restart)\n"
               "  save                       store the current settings in flash\n"
               "  restart | shutdown         restart or switch off the device\n"
               "  factory-reset --yes        restore factory defaults (a snapshot is kept first)\n"
               "  legacy get --button N      an older device's assignment of one button (0 is\n"
               "                             the window's first tab, \"PTT\")\n"
               "  legacy set MODE [DOWN [UP]] --button N\n"
               "                             give it a work mode (0 turbo, 1 click, 2 press and\n"
               "                             release) and the texts typed on press and release\n"
               "\n") +
           cliSettingsHelp() + QLatin1Char('\n') + cliChoicesHelp() +
           QStringLiteral(
               "\n"
               "Options:\n"
               "  --demo[=multi|legacy]      use an emulated device instead of a real one; it\n"
               "                             keeps its settings from run to run, as a device does\n"
               "  --demo-reset               start the emulated device from its factory state\n"
               "                             (implies --demo; alone, only resets it)\n"
               "  --device PATH              use the device at this HID path (see list)\n"
               "  --json                     machine-readable output\n"
               "  --button N                 the button a setting belongs to, counted from 0 as\n"
               "                             the window counts them: 0 is \"Key 0\"\n"
               "  -o, --output FILE          where dump writes the profile\n"
               "  --yes                      confirm factory-reset\n"
               "  --no-snapshot              go on when no snapshot can be made before apply,\n"
               "                             preset or factory-reset (they cannot be undone then)\n"
               "  --completion SHELL         print the completion script for bash\n"
               "  -h, --help                 this text; --version the version\n"
               "\n"
               "Exit status:\n"
               "  0  done\n"
               "  1  device error (not found, not opened, no reply), or an output file not\n"
               "     written\n"
               "  2  bad usage or bad file (nothing written)\n"
               "  3  written, but the read-back differs\n"
               "\n"
               "Examples:\n"
               "  $ pttkeys-cli --demo --json info\n"
               "  $ pttkeys-cli dump -o desk.json\n"
               "  $ pttkeys-cli apply desk.json\n"
               "  $ pttkeys-cli set rgb-color '#FF8000' --button 2 && pttkeys-cli save\n"
               "  $ pttkeys-cli get macro --button 0 --json\n"
               "  $ pttkeys-cli --demo set ble-name Desk && pttkeys-cli --demo get ble-name\n");
}

namespace {

// The first argument that looks like an option none of ours is, exactly as
// typed; empty when there is none. QCommandLineParser names an unknown
// option without its dashes, which reads like a value.
QString firstUnknownOption(const QStringList& arguments) {
    // Entry 0 is the program name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break; // the rest are values
        // A lone "-" is a value, the name for standard output, and must not be taken for an
        // option.
        if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
            continue;
        const bool longForm = argument.startsWith(QLatin1String("--"));
        QString name = argument.mid(longForm ? 2 : 1);
        // Noted before the name is cut at the '='. "--button=2" gives the name "button" and
        // carries its value along, so the next word is still checked as a possible option.
        const bool inlineValue = name.contains(QLatin1Char('='));
        name = name.section(QLatin1Char('='), 0, 0);
        const QList<QCommandLineOption> options = cliOptionList();
        // After a single dash only a one-letter name counts. "-json" is therefore unknown,
        // although "--json" exists.
        const auto known =
            std::find_if(options.begin(), options.end(), [&](const QCommandLineOption& o) {
                return o.names().contains(name) && (longForm || name.size() == 1);
            });
        // A single dash before a longer name is a row of short options, or
        // "-ofile": the short option with its value attached.
        if (!longForm && name.size() > 1 && name.front() == QLatin1Char('o'))
            continue;
        // This test has to follow the one for an attached value: "-odesk.json" gives the name
        // "odesk.json", which no option has.
        if (known == options.end())
            return argument;
        // With this skip, "--button -1" reaches the range check of --button instead of being
        // reported as an unknown option "-1". It relies on the bare --demo having been rewritten
        // to "--demo=multi"; otherwise the command after it would be skipped as its value.
        if (!known->valueName().isEmpty() && !inlineValue)
            ++i; // its value, whatever it looks like
    }
    return {};
}

// Whole numbers only: "-5" counts, while "-1.5" or a number too large for 64 bits does not and
// gets the plain unknown option message.
bool looksLikeNumber(const QString& text) {
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

// Adds the program name, the pointer to the help and the line break, so callers pass the bare
// message. The absent options tell the caller that there is nothing to run.
ParsedCommandLine usage(const QString& message) {
    return ParsedCommandLine{
        std::nullopt, kBadUsage,
        QStringLiteral("pttkeys-cli: %1 (see pttkeys-cli --help)\n").arg(message)};
}

} // namespace

// The list must start with the program name, which both the scan for unknown options and
// QCommandLineParser skip. A result with options means go on; one without them is final, and its
// text and exit status are the whole answer.
ParsedCommandLine parseCliArguments(const QStringList& arguments) {
    // QCommandLineParser knows no optional values: a bare --demo is the
    // multi-button device.
    QStringList normalised;
    // Without this, "--demo info" would make "info" the kind of device and leave no command.
    for (const QString& argument : arguments)
        normalised << (argument == QLatin1String("--demo") ? QStringLiteral("--demo=multi")
                                                           : argument);
    QCommandLineParser parser;
    parser.addOptions(cliOptionList());
    // These names must match cliOptionList(). QCommandLineParser only prints a warning for a name
    // it does not know and reports it as not set, so a misspelt one would make the option do
    // nothing.
    const QString demo = QStringLiteral("demo");
    const QString demoReset = QStringLiteral("demo-reset");
    const QString device = QStringLiteral("device");
    const QString json = QStringLiteral("json");
    const QString button = QStringLiteral("button");
    const QString output = QStringLiteral("output");
    const QString yes = QStringLiteral("yes");
    const QString noSnapshot = QStringLiteral("no-snapshot");
    const QString completion = QStringLiteral("completion");
    const QString help = QStringLiteral("help");
    const QString version = QStringLiteral("version");

    if (const QString unknown = firstUnknownOption(normalised); !unknown.isEmpty()) {
        // A negative number given as a value, such as -5, looks like an option, so the message
        // says how to pass it.
        if (looksLikeNumber(unknown))
            return usage(QStringLiteral("unknown option '%1'; write -- before a value that "
                                        "starts with '-'")
                             .arg(unknown));
        return usage(QStringLiteral("unknown option '%1'").arg(unknown));
    }
    if (!parser.parse(normalised)) {
        // A missing value: Qt's text names the option ("Missing value after
        // '--button'."); it ends with a full stop we do not want mid-line.
        QString text = parser.errorText();
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        return usage(text);
    }
    // Answered before the command is looked at, so --help works with no command or a mistyped one.
    // Help wins over version, and both win over completion.
    if (parser.isSet(help))
        return {std::nullopt, kDone, cliHelpText()};
    if (parser.isSet(version))
        return {std::nullopt, kDone,
                QStringLiteral("pttkeys-cli %1\n").arg(QCoreApplication::applicationVersion())};
    if (parser.isSet(completion)) {
        // An empty script covers an unknown shell and an empty name alike; both become a usage
        // error rather than a successful run that prints nothing.
        const QString script = completionScript(parser.value(completion));
        if (script.isEmpty())
            return usage(QStringLiteral("No completion for the shell '%1': use %2.")
                             .arg(parser.value(completion), completionShells().join(u", ")));
        return {std::nullopt, kDone, script};
    }

    CliOptions options;
    options.demoReset = parser.isSet(demoReset);
    if (parser.isSet(demo)) {
        const QString kind = parser.value(demo);
        // The match is exact, so "--demo=" with nothing after it and "--demo=Multi" are both
        // refused.
        if (!kDemoKinds.contains(kind))
            return usage(QStringLiteral("unknown demo device '%1': use multi or legacy").arg(kind));
        options.demo = kind;
    } else if (options.demoReset) {
        // An explicit kind goes first: "--demo=legacy --demo-reset" resets the legacy device, and
        // only a lone --demo-reset falls back to the multi-button one.
        options.demo = QStringLiteral("multi");
    }
    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        // The one case where options are returned with an empty command, so the code that runs
        // them must accept that as a complete request.
        if (options.demoReset)
            return {options, kDone, QString()};
        return usage(QStringLiteral("no command given"));
    }
    // Taking the command out leaves its own words: "set rgb-color '#FF8000' --button 2" gives the
    // command "set" and the arguments "rgb-color" and "#FF8000". The button is not among them, as
    // the parser has already split it off.
    options.command = positional.takeFirst();
    if (!kCommands.contains(options.command))
        return usage(QStringLiteral("unknown command '%1'").arg(options.command));
    // How many arguments a command needs is not checked here; CliRunner::legacy(), for one, counts
    // its own.
    options.arguments = positional;
    // An option the command has no use for would be ignored without a word:
    // `save -o backup.json` would leave a script believing it had a backup.
    const std::pair<QString, QStringList> usedBy[] = {
        {output, {QStringLiteral("dump")}},
        {yes, {QStringLiteral("factory-reset")}},
        {noSnapshot,
         {QStringLiteral("factory-reset"), QStringLiteral("apply"), QStringLiteral("preset")}},
        {button, {QStringLiteral("get"), QStringLiteral("set"), QStringLiteral("legacy")}},
    };
    // "save -o backup.json" stops with "-o does not apply to save; it is for dump". An option
    // without a row in the table, such as --json or --device, is accepted with every command, so a
    // new option that only some commands use needs a row.
    for (const auto& [option, commands] : usedBy)
        if (parser.isSet(option) && !commands.contains(options.command))
            return usage(
                QStringLiteral("%1 does not apply to %2; it is for %3")
                    .arg(option == output ? QStringLiteral("-o") : QStringLiteral("--") + option,
                         options.command, commands.join(QStringLiteral(", "))));
    // The value is empty both when --device is absent and when it was given an empty path; only
    // isSet() tells the two apart.
    options.devicePath = parser.value(device);
    // An empty path (an unset variable in a script) must not mean "any
    // device": it would write to whichever comes first.
    if (parser.isSet(device) && options.devicePath.isEmpty())
        return usage(QStringLiteral("--device needs a device path (see pttkeys-cli list)."));
    options.json = parser.isSet(json);
    if (parser.isSet(button)) {
        bool ok = false;
        // toInt() fails on an empty text, on trailing letters as in "2x" and on numbers too large
        // for an int. There is no upper limit here because the number of buttons is known only
        // once a device is connected. Without --button the option stays unset, so a command can
        // tell "missing" from button 0.
        const int n = parser.value(button).toInt(&ok);
        if (!ok || n < 0)
            return usage(QStringLiteral("--button takes a button number from 0 (\"Key 0\"), not "
                                        "'%1'")
                             .arg(parser.value(button)));
        options.button = n;
    }
    options.output = parser.value(output);
    if (parser.isSet(output) && options.output.isEmpty())
        return usage(QStringLiteral("-o needs a file name, or - for standard output."));
    options.yes = parser.isSet(yes);
    options.noSnapshot = parser.isSet(noSnapshot);
    // Status "done" with empty text means only that the command line was accepted; the command
    // itself has not run yet.
    return {options, kDone, QString()};
}

} // namespace pttkeys::cli
