// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/polled_screen_capture.h"

namespace pttkeys {

// Capture on Windows through user32: the primary screen's size, the
// asynchronous key state of the left button and Escape, and the cursor
// position. Built on Windows only.
class Win32ScreenCapture : public PolledScreenCapture {
public:
    int screenWidth() const override;
    int screenHeight() const override;

protected:
    void startWatching() override;
    ButtonState leftButton() override;
    bool escapeDown() override;
    QPoint cursorPosition() override;
};

} // namespace pttkeys
