// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_options.h"
#include "cli/cli_runner.h"
#include "cli/standard_output.h"
#include "cli/terminal_text.h"
#include "controller/device_lock.h"
#include "controller/device_lock_places.h"
#include "device/demo_backend.h"
#include "device/demo_state.h"
#include "device/hidapi_backend.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QLoggingCategory>
#include <QTextStream>
#include <csignal>

using namespace pttkeys;

namespace {

QCoro::Task<void> runAndQuit(cli::CliRunner& runner, cli::CliOptions options) {
    auto running = runner.run(std::move(options));
    const int code = co_await running;
    // Queued: the command may end before the event loop has started.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code] { QCoreApplication::exit(code); },
        Qt::QueuedConnection);
}

} // namespace

// No window and no display: the same controller as the window, driven by one
// command.
int main(int argc, char** argv) {
    // Before anything opens a file: a closed standard output is held, so no
    // file opened later takes its descriptor and receives the output.
    cli::StandardOutput standardOutput;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pttkeys"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PTTKEYS_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("pttkeys"));
    // The device log stays quiet unless asked for with QT_LOGGING_RULES
    // (pttkeys.device=true): the output is for people and scripts.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("pttkeys.*=false"));
    // A reader that went away is a failed write (exit status 1), not a
    // signal that ends the program before it can say so.
    std::signal(SIGPIPE, SIG_IGN);
    QTextStream out(&standardOutput);
    QTextStream err(stderr);
    // The output's fate decides the status too: a backup written into a full
    // disk or a closed pipe is no success.
    const auto finish = [&out, &err, &standardOutput](int code) {
        out.flush();
        if (!standardOutput.failure().isEmpty() && code == cli::kDone) {
            err << "pttkeys-cli: the output was not written: " << standardOutput.failure()
                << Qt::endl;
            return static_cast<int>(cli::kDeviceError);
        }
        return code;
    };

    const cli::ParsedCommandLine line = cli::parseCliArguments(QCoreApplication::arguments());
    if (!line.options) {
        (line.exitCode == cli::kDone ? out : err) << line.text;
        return finish(line.exitCode);
    }
    std::unique_ptr<HidBackend> backend;
    if (line.options->demo) {
        // The same device the window's demo shows, in the state the last
        // run left it in.
        QString warning;
        const QString statePath = DemoState::defaultPath(*line.options->demo);
        deviceLocks::setDemoState(statePath);
        backend =
            makeDemoBackend(*line.options->demo, statePath, line.options->demoReset, &warning);
        // The warning quotes the state file, which may hold anything.
        if (!warning.isEmpty())
            err << "pttkeys-cli: " << cli::terminalText(warning) << Qt::endl;
        if (line.options->command.isEmpty()) {
            if (!warning.isEmpty())
                return cli::kDeviceError;
            out << "The demo device starts from its factory state." << Qt::endl;
            return cli::kDone;
        }
    } else {
        backend = std::make_unique<HidapiBackend>();
    }
    // One program per device, whoever runs it: the lock files live in a
    // folder every user shares. The demo's device is its state file.
    DeviceLock::setFolder(deviceLocks::sharedFolder());
    cli::CliRunner runner(*backend, Timing{}, out, err);
    QCoro::Task<void> task = runAndQuit(runner, *line.options);
    const int code = QCoreApplication::exec();
    return finish(code);
}
