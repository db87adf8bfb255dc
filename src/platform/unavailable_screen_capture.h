// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/screen_capture.h"

#include <utility>

namespace pttkeys {

// For sessions whose window system gives a program no way to read the
// pointer outside its own windows (a Wayland session without X11): capturing
// is off and says why; the screen size still comes from the toolkit, so the
// editor can show absolute positions in pixels.
class UnavailableScreenCapture : public ScreenCapture {
public:
    explicit UnavailableScreenCapture(QString reason) : reason_(std::move(reason)) {}

    int screenWidth() const override;
    int screenHeight() const override;
    QCoro::Task<std::optional<QPoint>> capture(QWidget* window) override;

protected:
    QString platformUnavailableReason() const override { return reason_; }

private:
    QString reason_;
};

} // namespace pttkeys
