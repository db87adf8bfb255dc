// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/rgb/log_speed_slider.h"

#include "ui/panels/rgb/log_speed_scale.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

namespace pttkeys {

LogSpeedSlider::LogSpeedSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setRange(0, kTicks);
    // The mouse wheel moves by these ticks; keys are handled below.
    setSingleStep(kTicks / 100);
    setPageStep(kTicks / 10);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSlider::valueChanged, this,
            [this](int tick) { pick(LogSpeedScale::delay(static_cast<double>(tick) / kTicks)); });
}

void LogSpeedSlider::setDelay(long long delayMs) {
    delay_ = delayMs;
    if (!isSliderDown())
        moveThumbTo(delayMs);
}

void LogSpeedSlider::moveThumbTo(long long delayMs) {
    const QSignalBlocker quiet(this);
    setValue(static_cast<int>(std::lround(LogSpeedScale::position(delayMs) * kTicks)));
}

void LogSpeedSlider::pick(int delayMs) {
    // A thumb movement too small to change the whole milliseconds keeps the
    // stored delay, so merely touching the thumb of a stored 500 ms (shown
    // at the right end) does not turn it into 255.
    if (delayMs == delay_)
        return;
    delay_ = delayMs;
    emit delayPicked(delayMs);
}

void LogSpeedSlider::keyPressEvent(QKeyEvent* event) {
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const long long current =
        std::clamp<long long>(delay_, LogSpeedScale::kMinDelay, LogSpeedScale::kMaxDelay);
    long long target = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        target = current + (mirrored ? 1 : -1);
        break;
    case Qt::Key_Right:
        target = current + (mirrored ? -1 : 1);
        break;
    case Qt::Key_Down:
        target = current - 1;
        break;
    case Qt::Key_Up:
        target = current + 1;
        break;
    case Qt::Key_PageDown:
        target = current - 10;
        break;
    case Qt::Key_PageUp:
        target = current + 10;
        break;
    case Qt::Key_Home:
        target = LogSpeedScale::kMinDelay;
        break;
    case Qt::Key_End:
        target = LogSpeedScale::kMaxDelay;
        break;
    default:
        QSlider::keyPressEvent(event);
        return;
    }
    event->accept();
    const int picked = static_cast<int>(
        std::clamp<long long>(target, LogSpeedScale::kMinDelay, LogSpeedScale::kMaxDelay));
    moveThumbTo(picked);
    pick(picked);
}

} // namespace pttkeys
