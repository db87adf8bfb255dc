// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/pointer_state.h"

#include <memory>

struct _XDisplay;

namespace pttkeys {

// The pointer on an X11 session, over a connection of its own so that its event
// selection never mixes with the toolkit's: pointer position and button state
// from the pointer query, Escape from the keymap, and presses between two
// polls from the input extension's raw button events where the server has
// them. Positions and the screen size are those of the root window, which
// spans every monitor.
class X11PointerState : public PointerState {
public:
    // Null when the display cannot be opened.
    static std::unique_ptr<X11PointerState> open();
    ~X11PointerState() override;

    int screenWidth() const override;
    int screenHeight() const override;

    void startWatching() override;
    void stopWatching() override;
    ButtonState leftButton() override;
    bool escapeDown() override;
    ScreenPoint cursorPosition() override;

private:
    explicit X11PointerState(_XDisplay* display);
    void selectRawPresses(bool on);
    bool drainRawPresses();

    _XDisplay* display_;
    unsigned long root_;
    int escapeKeycode_ = 0;
    int inputOpcode_ = -1; // -1: no raw events on this server
};

} // namespace pttkeys
