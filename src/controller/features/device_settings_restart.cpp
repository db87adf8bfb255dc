// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/device_link.h"
#include "controller/features/device_settings.h"
#include "controller/precise_pause.h"
#include "protocol/device_settings.h"

// The Device tab's saves that end with a restart, and their check.
namespace pttkeys {

namespace {

// The name as the device keeps it: what the write frame carries of the
// typed text.
QString nameAsWritten(const QString& typed) {
    const std::string bytes = protocol::bleNameBytes(typed.toStdU16String());
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A restarting device leaves the bus and comes back: the read-back waits as
// long as a scan gives a device that was just opened, so it asks the
// restarted device, not one still starting.
QCoro::Task<void> settleAfterRestart(const DeviceLink& link) {
    auto pausing = pauseAtLeast(link.timing().settleAfterOpen);
    co_await pausing;
}

} // namespace

QCoro::Task<RestartSaveOutcome> DeviceSettings::saveBlePowerRestartAndCheck() {
    RestartSaveOutcome outcome;
    outcome.written = QString::number(protocol::clampBlePower(blePower()));
    auto saving = saveBlePowerAndRestart();
    if (!co_await saving)
        co_return outcome;
    auto settling = settleAfterRestart(link_);
    co_await settling;
    auto reading = readBlePower();
    const bool read = co_await reading;
    // What the device holds now, not an edit made while it restarted.
    outcome.reported = QString::number(deviceValues().blePower);
    outcome.kind = !read                                 ? RestartSaveOutcome::Kind::unconfirmed
                   : outcome.reported == outcome.written ? RestartSaveOutcome::Kind::confirmed
                                                         : RestartSaveOutcome::Kind::differs;
    co_return outcome;
}

QCoro::Task<RestartSaveOutcome> DeviceSettings::saveBleNameRestartAndCheck() {
    RestartSaveOutcome outcome;
    outcome.written = nameAsWritten(bleName());
    outcome.shortened = outcome.written != bleName();
    auto saving = saveBleNameAndRestart();
    if (!co_await saving)
        co_return outcome;
    auto settling = settleAfterRestart(link_);
    co_await settling;
    auto reading = readBleName();
    const bool read = co_await reading;
    outcome.reported = deviceValues().bleName;
    outcome.kind = !read                                 ? RestartSaveOutcome::Kind::unconfirmed
                   : outcome.reported == outcome.written ? RestartSaveOutcome::Kind::confirmed
                                                         : RestartSaveOutcome::Kind::differs;
    co_return outcome;
}

} // namespace pttkeys
