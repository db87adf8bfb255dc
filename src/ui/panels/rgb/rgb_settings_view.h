// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace pttkeys {

class GlowingSwatchButton;
class LogSpeedSlider;

// The contents of the "RGB Settings" tab: the lighting of one button
// (effect, colour, brightness, colour change speed) and the save button.
// It shows plain values and signals what the person asks for; it neither
// reads nor writes the device. The setters refresh the controls in place
// and never move a control the person is holding or has open.
class RgbSettingsView : public QWidget {
    Q_OBJECT
public:
    // The translation keys of the effects; the index is the number the
    // device takes.
    static const std::array<const char*, 9>& modeNameKeys();

    explicit RgbSettingsView(QWidget* parent = nullptr);

    // The effect as stored, any number. The drop-down shows entry 8 for
    // numbers above 8 (and entry 0 below 0), while mode() keeps the stored
    // number until the person picks an entry.
    void setMode(int mode);
    void setColor(const QColor& color);
    // The level as stored; the slider and the number show it kept in 1..10.
    void setBrightness(int level);
    // The delay as stored, any number: the text shows it unchanged, the
    // slider at its end when it lies outside 1..255.
    void setDelay(int delayMs);
    // Disables the save button while no device is attached.
    void setNoDevice(bool noDevice);

    int mode() const { return mode_; }
    QColor color() const { return color_; }
    int brightness() const { return brightness_; }
    int delay() const { return delay_; }

    // "#RRGGBB" of the bytes the device is sent for `color`.
    static QString colorText(const QColor& color);

signals:
    // Each is emitted only for the person's own action, never by a setter.
    void modeChosen(int mode);
    void colorChosen(const QColor& color);
    void brightnessChosen(int level);
    void delayChosen(int delayMs);
    void saveRequested();

private:
    QWidget* buildModeRow();
    QWidget* buildColorRow();
    QWidget* buildSliderRows();
    void fillModeEntries();
    void pickColor();
    void showBrightness();
    void showDelay();

    int mode_ = 0;
    QColor color_ = Qt::white;
    int brightness_ = 5;
    int delay_ = 500;

    QComboBox* modeBox_ = nullptr;
    GlowingSwatchButton* swatch_ = nullptr;
    QLabel* colorText_ = nullptr;
    QSlider* brightnessSlider_ = nullptr;
    QLabel* brightnessValue_ = nullptr;
    LogSpeedSlider* speedSlider_ = nullptr;
    QLabel* speedValue_ = nullptr;
    QPushButton* saveButton_ = nullptr;
};

} // namespace pttkeys
