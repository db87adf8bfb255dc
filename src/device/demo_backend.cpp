// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/demo_backend.h"

#include "device/demo_state.h"
#include "emulator/legacy_device.h"
#include "emulator/multi_button_device.h"

#include <QFile>
#include <atomic>

namespace pttkeys {

std::unique_ptr<EmulatedHidBackend> makeDemoBackend(const QString& kind, const QString& statePath,
                                                    bool reset, QString* warning) {
    auto backend = std::make_unique<EmulatedHidBackend>();
    // A little latency makes the demo behave like a device on a real bus.
    backend->setLatency(std::chrono::milliseconds(15));
    emulator::EmulatedDevice device;
    if (kind == QLatin1String("legacy"))
        device.firmware = std::make_shared<emulator::LegacyDevice>();
    else
        device.firmware = std::make_shared<emulator::MultiButtonDevice>();
    if (!statePath.isEmpty()) {
        QString reason;
        if (reset && QFile::exists(statePath) && !QFile::remove(statePath) && warning)
            *warning = QStringLiteral("The demo device's state in %1 could not be removed.")
                           .arg(statePath);
        if (!reset && !DemoState::load(statePath, *device.firmware, reason) && warning)
            *warning = QStringLiteral("The demo device's state in %1 could not be read (%2); it "
                                      "starts from its factory state, and the file is replaced "
                                      "at the first change.")
                           .arg(statePath, reason);
        else if (!reset && !reason.isEmpty() && warning)
            *warning = QStringLiteral("The demo device's state in %1 was read, but %2.")
                           .arg(statePath, reason);
        // Saved after every report the device takes that changed its state.
        // The observer runs on the I/O thread only; a failure is told once,
        // not on every frame.
        std::weak_ptr<emulator::DeviceFirmware> firmware = device.firmware;
        auto told = std::make_shared<std::atomic_bool>(false);
        auto lastWritten = std::make_shared<QByteArray>();
        backend->setWriteObserver([firmware, statePath, told, lastWritten](std::size_t) {
            const auto held = firmware.lock();
            QString failure;
            if (held && !DemoState::save(statePath, *held, failure, lastWritten.get()) &&
                !told->exchange(true))
                qWarning("The demo device's state cannot be kept in %s: %s", qPrintable(statePath),
                         qPrintable(failure));
        });
    }
    backend->attach(std::move(device));
    return backend;
}

} // namespace pttkeys
