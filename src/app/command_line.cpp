// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace pttkeys {

CommandLine parseCommandLine(const QStringList& arguments) {
    // QCommandLineParser has no optional values, so a bare --demo is given
    // its default kind before parsing.
    QStringList normalised;
    for (const QString& argument : arguments)
        normalised << (argument == QLatin1String("--demo") ? QStringLiteral("--demo=multi")
                                                           : argument);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("pttkeys", "Configures programmable push-to-talk buttons."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("demo"),
                      QCoreApplication::translate(
                          "pttkeys", "Run on an emulated device: multi (default) or legacy."),
                      QStringLiteral("kind")});
    // Handled in main() before the window system starts; listed for --help.
    parser.addOption({QStringLiteral("doctor"),
                      QCoreApplication::translate(
                          "pttkeys", "Check whether the device can be opened, say why not and "
                                     "how to fix it, then exit.")});
    parser.process(normalised);

    CommandLine line;
    if (parser.isSet(QStringLiteral("demo"))) {
        const QString kind = parser.value(QStringLiteral("demo"));
        if (kind != QLatin1String("multi") && kind != QLatin1String("legacy")) {
            fputs(qPrintable(QCoreApplication::translate(
                                 "pttkeys", "Unknown demo device '%1': use multi or legacy.\n")
                                 .arg(kind)),
                  stderr);
            ::exit(2);
        }
        line.demo = kind;
    }
    return line;
}

} // namespace pttkeys
