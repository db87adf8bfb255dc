// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/capture_timings.h"
#include "platform/screen_capture.h"

namespace pttkeys {

// The capture loop shared by every window system that can tell the state of
// the left mouse button, of Escape and the cursor position: hide the window,
// settle, poll until a press, Escape or the last pass, wait for the release,
// show the window.
class PolledScreenCapture : public ScreenCapture {
public:
    QCoro::Task<std::optional<QPoint>> capture(QWidget* window) override;

    void setTimings(const CaptureTimings& timings) { timings_ = timings; }
    bool isCapturing() const { return capturing_; }

protected:
    struct ButtonState {
        bool down = false;
        // Pressed at some moment since the previous query, even if released
        // again in between: a short click or a tap falls between two polls.
        bool pressedSincePreviousQuery = false;
    };

    // Called once before the window hides and once after it is shown again.
    virtual void startWatching() {}
    virtual void stopWatching() {}

    virtual ButtonState leftButton() = 0;
    virtual bool escapeDown() = 0;
    virtual QPoint cursorPosition() = 0;

private:
    class Session;

    QCoro::Task<std::optional<QPoint>> pollForClick();

    CaptureTimings timings_;
    bool capturing_ = false;
};

} // namespace pttkeys
