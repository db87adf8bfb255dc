// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/cli_options.h"
#include "cli/cli_runner.h"
#include "controller/profile/snapshot_store.h"
#include "device/emulated_hid_backend.h"
#include "emulator/multi_button_device.h"
#include "support/await_task.h"
#include "support/emulated_controller.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>
#include <memory>

namespace pttkeys::test {

// Runs command lines in-process and hands back exit status, stdout and stderr as one value. A test
// attaches a firmware, calls run() as often as it likes, and inspects the firmware it still holds.
// Device and temporary folder live as long as the Cli object, so a later run finds the state an
// earlier one left.
struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

// pttkeys-cli run in-process against emulated devices.
struct Cli {
    EmulatedHidBackend backend;
    QTemporaryDir folder;

    // The firmware is shared between the backend and the caller; pass a subclass to get a device
    // that misbehaves.
    std::shared_ptr<emulator::MultiButtonDevice>
    attach(std::shared_ptr<emulator::MultiButtonDevice> firmware =
               std::make_shared<emulator::MultiButtonDevice>()) {
        emulator::EmulatedDevice device;
        device.firmware = firmware;
        backend.attach(std::move(device));
        return firmware;
    }

    Outcome run(QStringList arguments) {
        arguments.prepend(QStringLiteral("pttkeys-cli"));
        Outcome result;
        const cli::ParsedCommandLine line = cli::parseCliArguments(arguments);
        // Parsing alone settled the outcome, so no runner is made and no device is touched.
        if (!line.options) {
            result.code = line.exitCode;
            (line.exitCode == cli::kDone ? result.out : result.err) = line.text;
            return result;
        }
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        cli::CliRunner runner(backend, EmulatedController::fastTiming(), out, err,
                              SnapshotStore(folder.filePath(QStringLiteral("snapshots"))));
        // In the test's own folder, so values kept by one run are found by the next.
        runner.keepWrittenValuesIn(folder.filePath(QStringLiteral("written-values")));
        result.code = awaitTask(runner.run(*line.options));
        out.flush();
        err.flush();
        return result;
    }

    QString file(const QString& name, const QByteArray& content) {
        const QString path = folder.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        // f closes on return, which flushes the content before a command reads the path.
        return path;
    }
};

// The frames that change the device (write direction), padded to 64 bytes.
inline std::vector<protocol::Bytes> writes(const emulator::DeviceFirmware& firmware) {
    std::vector<protocol::Bytes> frames;
    for (const protocol::Bytes& frame : firmware.receivedFrames())
        if (frame[2] == 0xAA)
            frames.push_back(frame);
    return frames;
}

} // namespace pttkeys::test
