// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSlider>

namespace pttkeys {

// A horizontal slider over the colour change speed on a logarithmic scale
// (see LogSpeedScale). The mouse moves the thumb freely; the arrow keys
// step the delay itself by 1 ms, Page Up/Down by 10 ms, Home and End go to
// 1 and 255 ms, so every delay can be reached from the keyboard.
class LogSpeedSlider : public QSlider {
    Q_OBJECT
public:
    // Ticks of the underlying slider: fine enough that every whole delay
    // of 1..255 ms has a thumb position of its own.
    static constexpr int kTicks = 2000;

    explicit LogSpeedSlider(QWidget* parent = nullptr);

    // Shows a stored delay (any value; see LogSpeedScale::position). Emits
    // nothing, and leaves the thumb alone while the person holds it.
    void setDelay(long long delayMs);
    long long delay() const { return delay_; }

signals:
    // The person moved the thumb to a new delay, 1..255 ms.
    void delayPicked(int delayMs);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveThumbTo(long long delayMs);
    void pick(int delayMs);

    long long delay_ = 0;
};

} // namespace pttkeys
