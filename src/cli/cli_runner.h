// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/cli_options.h"
#include "controller/profile/snapshot_store.h"
#include "controller/timing.h"
#include "device/hid_backend.h"
#include "protocol/quick_presets.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QTextStream>
#include <memory>

namespace pttkeys {
class HomeController;
struct Setting;
} // namespace pttkeys

namespace pttkeys::cli {

class PathFilterBackend;

// Runs one command of pttkeys-cli against a HID backend: connects through
// the controller's own scan, works through its features, prints the result
// (text or JSON) and gives the exit status.
class CliRunner {
public:
    CliRunner(HidBackend& backend, const Timing& timing, QTextStream& out, QTextStream& err,
              SnapshotStore snapshots = SnapshotStore());
    ~CliRunner();
    CliRunner(const CliRunner&) = delete;
    CliRunner& operator=(const CliRunner&) = delete;

    QCoro::Task<int> run(CliOptions options);
    // Where the values this tool wrote to each device are kept; by default
    // "written-values" in the application's data folder.
    void keepWrittenValuesIn(const QString& folder) { writtenValuesFolder_ = folder; }

private:
    enum class Need { multiButton, legacy, any };

    QCoro::Task<int> list();
    QCoro::Task<int> info();
    QCoro::Task<int> dump();
    QCoro::Task<int> apply();
    QCoro::Task<int> preset();
    // Reads back what a preset wrote that the device can report (work modes
    // and macros of Key 0 and Key 1): the differences, or nothing when the
    // device did not answer.
    QCoro::Task<std::optional<QStringList>> presetDifferences(const protocol::_Preset& preset);
    QCoro::Task<int> control();
    // The device-wide settings the device can report, read now: into `json`
    // under their profile names and as aligned lines. False when it did not
    // answer.
    QCoro::Task<bool> readReportedSettings(QJsonObject& json, QStringList& lines);
    QCoro::Task<int> get();
    QCoro::Task<int> set();
    QCoro::Task<int> legacy();

    // Scans for the device and checks it is the kind the command needs.
    // kDone, or the status to exit with (the message already printed).
    QCoro::Task<int> connect(Need need);
    // Waits until no device operation is queued or running.
    QCoro::Task<void> settle();
    // A copy of the device before an action that overwrites it. The path of
    // the snapshot; empty when none could be made and --no-snapshot allows
    // going on; nothing (message printed) when the action must not run.
    QCoro::Task<std::optional<QString>> snapshot(QString reason);
    // "snapshot": the path, only when that file is there.
    static void addSnapshot(QJsonObject& json, const QString& path);
    // The 0-based index of --button, checked against the device's buttons;
    // nothing (message printed) when it is missing or out of range.
    std::optional<int> buttonIndex(const QString& setting, int buttonCount);
    // One setting read from the device, as it is printed; nothing when the
    // device did not answer.
    QCoro::Task<std::optional<QJsonValue>> readSetting(const Setting& setting, int button);

    int fail(int code, const QString& message);
    void print(const QJsonValue& json, const QString& text);

    HidBackend& backend_;
    Timing timing_;
    QTextStream& out_;
    QTextStream& err_;
    SnapshotStore snapshots_;
    QString writtenValuesFolder_;
    CliOptions options_;
    std::unique_ptr<PathFilterBackend> filtered_;
    std::unique_ptr<HomeController> home_;
};

} // namespace pttkeys::cli
