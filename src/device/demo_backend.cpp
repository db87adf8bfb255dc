// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/demo_backend.h"

#include "device/demo_state.h"
#include "emulator/legacy_device.h"
#include "emulator/multi_button_device.h"

#include <QFile>
#include <atomic>

namespace pttkeys {

namespace {

// The demo's backend: before the device is opened (which happens holding the
// device's lock) the state file is read again, since the file is the device
// and another program may have changed it since this one started.
class DemoHidBackend final : public EmulatedHidBackend {
public:
    std::function<void()> beforeOpen;

    std::unique_ptr<HidHandle> open(const std::string& path) override {
        if (beforeOpen)
            beforeOpen();
        return EmulatedHidBackend::open(path);
    }
};

} // namespace

std::unique_ptr<EmulatedHidBackend> makeDemoBackend(const QString& kind, const QString& statePath,
                                                    bool reset, QString* warning) {
    auto backend = std::make_unique<DemoHidBackend>();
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
                                      "starts from its factory state.")
                           .arg(statePath, reason);
        else if (!reset && !reason.isEmpty() && warning)
            *warning = QStringLiteral("The demo device's state in %1 was read, but %2.")
                           .arg(statePath, reason);
        std::weak_ptr<emulator::DeviceFirmware> firmware = device.firmware;
        backend->beforeOpen = [firmware, statePath] {
            QString ignored;
            if (const auto held = firmware.lock())
                DemoState::load(statePath, *held, ignored);
        };
        // Saved after every report the device takes that changed its state.
        // The observer runs on the I/O thread only; a failure is told once,
        // not on every frame.
        auto told = std::make_shared<std::atomic_bool>(false);
        backend->setWriteObserver([firmware, statePath, told](std::size_t) {
            const auto held = firmware.lock();
            QString failure;
            if (held && !DemoState::save(statePath, *held, failure) && !told->exchange(true))
                qWarning("The demo device's state is not kept (%s); the file stays as it was.",
                         qPrintable(failure));
        });
    }
    backend->attach(std::move(device));
    return backend;
}

} // namespace pttkeys
