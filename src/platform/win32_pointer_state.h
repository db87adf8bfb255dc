// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/pointer_state.h"

namespace pttkeys {

// The pointer on Windows through user32: the primary screen's size, the
// asynchronous key state of the left button and Escape, and the cursor
// position. Built on Windows only.
class Win32PointerState : public PointerState {
public:
    int screenWidth() const override;
    int screenHeight() const override;

    void startWatching() override;
    ButtonState leftButton() override;
    bool escapeDown() override;
    ScreenPoint cursorPosition() override;
};

} // namespace pttkeys
