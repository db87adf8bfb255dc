// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/features/feature.h"
#include "controller/features/restart_save.h"
#include "controller/observable.h"

#include <QString>

namespace pttkeys {

// Device-wide parameters (Bluetooth address, BLE power and name,
// auto-shutdown) and device control (store to flash, restart, shutdown,
// factory reset). The "Device" tab reads the parameters when it is chosen.
class DeviceSettings : public Feature {
    Q_OBJECT
public:
    explicit DeviceSettings(HomeController& home);

    Observable<QString> btAddress;
    Observable<int> blePower{5};
    Observable<QString> bleName;
    Observable<int> autoShutdown{0};

    QCoro::Task<bool> readBtAddress();
    QCoro::Task<bool> readBlePower();
    QCoro::Task<bool> readBleName();
    QCoro::Task<bool> readAutoShutdown();
    QCoro::Task<bool> writeBlePower();
    QCoro::Task<bool> writeBleName(QString name);
    QCoro::Task<bool> writeAutoShutdown();
    QCoro::Task<bool> restartDevice();
    QCoro::Task<bool> shutdownDevice();
    // Store to flash, after a short pause inside its operation.
    QCoro::Task<bool> saveSettings();
    // The Device tab's saves: the restart runs only when the write went out.
    QCoro::Task<bool> saveBlePowerAndRestart();
    QCoro::Task<bool> saveBleNameAndRestart();
    // The same saves, then a read of the value once the device has
    // restarted, compared with what was written.
    QCoro::Task<RestartSaveOutcome> saveBlePowerRestartAndCheck();
    QCoro::Task<RestartSaveOutcome> saveBleNameRestartAndCheck();
    // Confirmed by a reply with the write direction; toasts either outcome.
    // On success the key settings and what the visible tab shows are read
    // again, queued behind the reset.
    QCoro::Task<bool> factoryReset();
    // The Device tab's reads, each queued at once without waiting: address,
    // power, name, auto-shutdown.
    void readDeviceTabSettings();

    // The panel's edits.
    void setBlePower(int level);
    void editBleName(const QString& name);
    // Typed text; text that is not a number counts as 0.
    void setAutoShutdownFromText(const QString& text);
    static int autoShutdownFromText(const QString& text);
    // Editing ended: the value becomes the seconds a write sends (0..65535).
    void finishAutoShutdownEditing();

    void readWhenShown() override { readDeviceTabSettings(); }
};

} // namespace pttkeys
