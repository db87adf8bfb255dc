// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/system_rgb_config.h"

#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace pttkeys {

class SystemRgbRow;

// The contents of the "System RGB" tab: the four colours with which the
// device's status light shows its state, each with its own upload button,
// and "Write All". It shows plain values and signals what the person asks
// for; it neither reads nor writes the device. The device cannot report
// these colours: a grey line under the heading says where the shown ones
// come from.
class SystemRgbView : public QWidget {
    Q_OBJECT
public:
    // The rows, top to bottom, in the order "Write All" sends them.
    enum Light : int { Bluetooth = 0, Usb = 1, Charging = 2, FullCharge = 3 };
    Q_ENUM(Light)
    static constexpr int kLightCount = 4;
    // Where the shown colours come from.
    enum class Origin { unknown, written, chosen };

    explicit SystemRgbView(QWidget* parent = nullptr);

    // The translation key of a row's label ("Bluetooth Connected").
    static const char* labelKey(Light light);

    // Shows all four colours (red << 16 | green << 8 | blue each).
    void setColors(const protocol::SystemRgbConfig& colors);
    void setColor(Light light, std::uint32_t rgb);
    // Disables "Write All" while no device is attached; the rows' upload
    // buttons stay enabled.
    void setNoDevice(bool noDevice);

    std::uint32_t color(Light light) const;
    void setOrigin(Origin origin);

signals:
    // The person confirmed a colour in the picker opened from a row.
    void colorChosen(SystemRgbView::Light light, std::uint32_t rgb);
    // A row's upload button: send that one colour, nothing else.
    void uploadRequested(SystemRgbView::Light light);
    void writeAllRequested();

private:
    std::array<SystemRgbRow*, kLightCount> rows_{};
    QPushButton* writeAll_ = nullptr;
    QLabel* originLabel_ = nullptr;
    Origin origin_ = Origin::unknown;
    void showOrigin();
};

} // namespace pttkeys
