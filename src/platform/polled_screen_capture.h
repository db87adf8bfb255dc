// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/capture_timings.h"
#include "platform/pointer_state.h"
#include "platform/screen_capture.h"

#include <memory>

namespace pttkeys {

// The capture for every window system that can tell the state of the left
// mouse button, of Escape and the cursor position (its PointerState): hide
// the window, let a ClickWatch pace the polls between pauses of the event
// loop, show the window.
class PolledScreenCapture : public ScreenCapture {
public:
    explicit PolledScreenCapture(std::unique_ptr<PointerState> pointer);

    int screenWidth() const override { return pointer_->screenWidth(); }
    int screenHeight() const override { return pointer_->screenHeight(); }
    QCoro::Task<std::optional<QPoint>> capture(QWidget* window) override;

    void setTimings(const CaptureTimings& timings) { timings_ = timings; }
    bool isCapturing() const { return capturing_; }

private:
    class Session;

    QCoro::Task<std::optional<QPoint>> pollForClick();

    std::unique_ptr<PointerState> pointer_;
    CaptureTimings timings_;
    bool capturing_ = false;
};

} // namespace pttkeys
