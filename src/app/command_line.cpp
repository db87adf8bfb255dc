// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace pttkeys {

// Rewrites --demo into a form with a value, parses, then answers in a fixed order: parse error,
// --help, --version, stray word, unknown demo kind. The first that applies sets exitCode and text.
// When none does, exitCode stays empty and the caller can go on with demo and demoReset.
CommandLine parseCommandLine(const QStringList& arguments) {
    // QCommandLineParser has no optional values: "--demo legacy" names the
    // kind in the next word, and a bare --demo (last, or before another
    // option) is the multi-button device.
    QStringList normalised;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // The comparison is exact, so --demo=legacy is copied unchanged, as is the program name at
        // index 0.
        if (i == 0 || argument != QLatin1String("--demo")) {
            normalised << argument;
        } else if (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1Char('-'))) {
            // The ++i takes the kind along, so the loop does not copy it again as a positional
            // word: --demo legacy becomes --demo=legacy. An unsuitable word, as in --demo foo, is
            // joined too and refused below as an unknown kind.
            normalised << QStringLiteral("--demo=%1").arg(arguments.at(++i));
        } else {
            normalised << QStringLiteral("--demo=multi");
        }
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("pttkeys", "Configures programmable push-to-talk buttons."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption({QStringLiteral("demo"),
                      QCoreApplication::translate(
                          "pttkeys", "Run on an emulated device: multi (default) or legacy. It "
                                     "keeps its settings from run to run."),
                      QStringLiteral("kind")});
    parser.addOption({QStringLiteral("demo-reset"),
                      QCoreApplication::translate(
                          "pttkeys", "Start the emulated device from its factory state (implies "
                                     "--demo).")});
    // Handled in main() before the window system starts; listed for --help.
    parser.addOption({QStringLiteral("doctor"),
                      QCoreApplication::translate(
                          "pttkeys", "Check whether the device can be opened, say why not and "
                                     "how to fix it, then exit.")});

    CommandLine line;
    // Every usage error is one line, in the command-line tool's form.
    const auto usage = [&line](QString message) {
        // Drops the parser's closing full stop, as the text goes on with a bracket after the
        // message.
        if (message.endsWith(QLatin1Char('.')))
            message.chop(1);
        line.exitCode = 2;
        line.text = QStringLiteral("pttkeys: %1 (see pttkeys --help)\n").arg(message);
        // Returns a copy of line, so each error path can return the result directly.
        return line;
    };
    // parse(), not process(): process() ends the program itself, and shows
    // its help where a window system may not be reachable.
    if (!parser.parse(normalised))
        return usage(parser.errorText());
    // Tested before --version and the demo checks, so --help with --demo=foo still prints the help
    // with status 0.
    if (parser.isSet(help)) {
        line.exitCode = 0;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.exitCode = 0;
        line.text = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                  QCoreApplication::applicationVersion());
        return line;
    }
    // The window takes no file or other word: one would be silently ignored.
    if (!parser.positionalArguments().isEmpty())
        return usage(QStringLiteral("unexpected argument '%1'")
                         .arg(parser.positionalArguments().constFirst()));
    line.demoReset = parser.isSet(QStringLiteral("demo-reset"));
    if (parser.isSet(QStringLiteral("demo"))) {
        const QString kind = parser.value(QStringLiteral("demo"));
        if (kind != QLatin1String("multi") && kind != QLatin1String("legacy"))
            return usage(QStringLiteral("unknown demo device '%1': use multi or legacy").arg(kind));
        line.demo = kind;
    } else if (line.demoReset) {
        // --demo-reset alone picks the multi-button device; together with --demo legacy, the kind
        // set above is kept.
        line.demo = QStringLiteral("multi");
    }
    return line;
}

QStringList withoutWindowSystemOptions(const QStringList& arguments) {
    // QGuiApplication's and QApplication's options, with one dash or two.
    static const QStringList withValue{QStringLiteral("platform"),
                                       QStringLiteral("platformpluginpath"),
                                       QStringLiteral("platformtheme"),
                                       QStringLiteral("plugin"),
                                       QStringLiteral("qwindowgeometry"),
                                       QStringLiteral("geometry"),
                                       QStringLiteral("qwindowtitle"),
                                       QStringLiteral("title"),
                                       QStringLiteral("qwindowicon"),
                                       QStringLiteral("icon"),
                                       QStringLiteral("session"),
                                       QStringLiteral("display"),
                                       QStringLiteral("name"),
                                       QStringLiteral("style"),
                                       QStringLiteral("stylesheet")};
    // These take no value and are matched on the whole name, so -reverse is dropped but -reverse=1
    // is kept.
    static const QStringList alone{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                   QStringLiteral("nograb"), QStringLiteral("dograb"),
                                   QStringLiteral("sync")};
    QStringList kept = arguments.mid(0, 1); // the program
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
        // Stays empty for a word without a dash, and for a lone - or --. An empty name is in
        // neither list, so such words are kept.
        const QString name =
            argument.startsWith(QLatin1Char('-')) ? argument.mid(dashes) : QString();
        // Cuts at the first equals sign: -platform=offscreen gives platform, and a name without
        // one comes through whole.
        const QString beforeValue = name.section(u'=', 0, 0);
        if (alone.contains(name) || withValue.contains(beforeValue) ||
            beforeValue == QLatin1String("qmljsdebugger")) {
            // Only the whole name counts here. In -platform offscreen the name is platform, so the
            // next word goes too. In -platform=offscreen the whole name is in no list, so the word
            // after it is still looked at. As the last argument, the option just ends the loop.
            if (withValue.contains(name))
                ++i; // its value follows as the next word
            continue;
        }
        kept << argument;
    }
    return kept;
}

} // namespace pttkeys
