// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstring>

namespace pttkeys {

CommandLine parseCommandLine(const QStringList& arguments) {
    // QCommandLineParser has no optional values: "--demo legacy" names the
    // kind in the next word, and a bare --demo (last, or before another
    // option) is the multi-button device.
    QStringList normalised;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (i == 0 || argument != QLatin1String("--demo")) {
            normalised << argument;
        } else if (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1Char('-'))) {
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
    // parse(), not process(): process() ends the program itself, and shows
    // its help where a window system may not be reachable.
    if (!parser.parse(normalised)) {
        line.exitCode = 2;
        line.text = QStringLiteral("pttkeys: %1\n").arg(parser.errorText());
        return line;
    }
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
    if (!parser.positionalArguments().isEmpty()) {
        line.exitCode = 2;
        line.text = QStringLiteral("pttkeys: unexpected argument '%1'\n")
                        .arg(parser.positionalArguments().constFirst());
        return line;
    }
    line.demoReset = parser.isSet(QStringLiteral("demo-reset"));
    if (parser.isSet(QStringLiteral("demo"))) {
        const QString kind = parser.value(QStringLiteral("demo"));
        if (kind != QLatin1String("multi") && kind != QLatin1String("legacy")) {
            line.exitCode = 2;
            line.text = QCoreApplication::translate(
                            "pttkeys", "Unknown demo device '%1': use multi or legacy.\n")
                            .arg(kind);
            return line;
        }
        line.demo = kind;
    } else if (line.demoReset) {
        line.demo = QStringLiteral("multi");
    }
    return line;
}

bool wantsTextOnly(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"--help", "-h", "-?", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

} // namespace pttkeys
