// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/features/feature.h"
#include "controller/features/restart_save.h"
#include "controller/model/layered.h"
#include "controller/observable.h"

#include <QString>
#include <cstdint>

namespace pttkeys {

// Device-wide parameters (Bluetooth address, BLE power and name,
// auto-shutdown) and device control (store to flash, restart, shutdown,
// factory reset). The "Device" tab reads the parameters when it is chosen.
class DeviceSettings : public Feature {
    Q_OBJECT
public:
    DeviceSettings(FeatureHost& host, QObject* parent);

    // As the screen shows them: the person's edit, else what the device
    // reported or was sent. The address is read only.
    const QString& btAddress() const { return btAddress_(); }
    int blePower() const { return blePower_(); }
    const QString& bleName() const { return bleName_(); }
    int autoShutdown() const { return autoShutdown_(); }

    QCoro::Task<bool> readBtAddress();
    QCoro::Task<bool> readBlePower();
    QCoro::Task<bool> readBleName();
    QCoro::Task<bool> readAutoShutdown();
    // Without a value they send what the screen shows.
    QCoro::Task<bool> writeBlePower();
    QCoro::Task<bool> writeBlePower(int level);
    QCoro::Task<bool> writeBleName(QString name);
    QCoro::Task<bool> writeAutoShutdown();
    QCoro::Task<bool> writeAutoShutdown(std::int64_t seconds);

    struct Values {
        int blePower = 5;
        QString bleName;
        int autoShutdown = 0;
    };
    // What the device reported or was sent, without the person's edits.
    Values deviceValues() const;
    // Whether the last name read stopped at a byte this tool cannot show:
    // the device holds more of its name than the part shown.
    bool bleNameCut() const { return nameCut_; }
    // The device's name as it was read or written; nothing when the read
    // was cut, so a copy of the device never writes back a part of it.
    std::optional<QString> wholeBleName() const;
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

    // The device-wide edits: power, name, auto-shutdown.
    bool perButton() const override { return false; }
    bool hasEdits(int button = 0) const override;
    void discardEdits(int button = 0) override;
    // Writes what was edited (auto-shutdown, power, name), then restarts the
    // device once when the power or the name went out, as their own saves do.
    QCoro::Task<bool> saveEdits(int button = 0) override;
    // The device keeps these as they are written: no store to flash.
    bool storesToFlash() const override { return false; }
    // Another device: nothing of it is known yet. Edits stay until saved
    // or dropped.
    void forgetDevice();

private:
    void showValues();
    void touched(bool editsToo);

    Observable<QString> btAddress_;
    Observable<int> blePower_{5};
    Observable<QString> bleName_;
    Observable<int> autoShutdown_{0};

    Layered<int> power_;
    Layered<QString> name_;
    Layered<int> shutdown_;
    bool nameCut_ = false;
};

} // namespace pttkeys
