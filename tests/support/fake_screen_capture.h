// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/screen_capture.h"

#include <QPointer>
#include <QWidget>

namespace pttkeys::test {

// A screen of a chosen size whose captures give a chosen answer, one event
// loop turn after they start, as a real capture comes back only later.
class FakeScreenCapture : public ScreenCapture {
public:
    FakeScreenCapture(int width = 1920, int height = 1080) : width_(width), height_(height) {}

    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    QCoro::Task<std::optional<QPoint>> capture(QWidget* window) override;

    void setScreenSize(int width, int height) { width_ = width, height_ = height; }
    void setUnavailable(const QString& reason) { reason_ = reason; }
    void setNextAnswer(std::optional<QPoint> answer) { answer_ = answer; }

    int captureCount() const { return captures_; }
    // The window the last capture was asked to hide.
    QWidget* lastWindow() const { return lastWindow_; }

protected:
    QString platformUnavailableReason() const override { return reason_; }

private:
    int width_;
    int height_;
    QString reason_;
    std::optional<QPoint> answer_;
    int captures_ = 0;
    QPointer<QWidget> lastWindow_;
};

} // namespace pttkeys::test
