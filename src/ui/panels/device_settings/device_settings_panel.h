// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QSlider;

namespace pttkeys {

class DeviceSettings;
class HomeController;
class NumberNote;

// The "Device" tab: the Bluetooth address, the BLE power and name, the
// auto-shutdown time and the restart and shutdown commands. Every button
// acts even while no device is present: its operation is queued like any
// other and simply finds no device.
class DeviceSettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit DeviceSettingsPanel(DeviceSettings& settings, QWidget* parent = nullptr);

    void refresh();

private:
    QWidget* buildAddressCard();
    QWidget* buildPowerCard();
    QWidget* buildNameCard();
    QWidget* buildShutdownCard();
    QWidget* buildControlCard();
    void showPowerBubble();
    void showAddress();
    // Enter, focus leaving or a save: the field shows the clamped seconds.
    void finishShutdownEditing();

    DeviceSettings& settings_;
    QLabel* address_ = nullptr;
    QSlider* powerSlider_ = nullptr;
    QLabel* powerBubble_ = nullptr;
    QLabel* powerValue_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    // Shown while the name read stopped at a byte this tool cannot show.
    QLabel* nameCutNote_ = nullptr;
    QLineEdit* shutdownField_ = nullptr;
    // Keys were pressed in the auto-shutdown field since editing last ended.
    bool shutdownTyped_ = false;
    NumberNote* shutdownNote_ = nullptr;
};

} // namespace pttkeys
