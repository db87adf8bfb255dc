// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pttkeys {

// A position on the screen in the window system's own pixels. Plain ints, so
// the window systems' halves and the capture loop need no toolkit.
struct ScreenPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The questions a screen position capture asks the window system: the size of
// the screen, the state of the left mouse button and of Escape, and where the
// cursor is. Each window system answers them in a class of its own.
class PointerState {
public:
    struct ButtonState {
        bool down = false;
        // Pressed at some moment since the previous query, even if released
        // again in between: a short click or a tap falls between two polls.
        bool pressedSincePreviousQuery = false;
    };

    virtual ~PointerState() = default;

    // Size of the screen in pixels, asked anew at each call; 0 when unknown.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;

    // Called once before the window hides and once after it is shown again.
    virtual void startWatching() {}
    virtual void stopWatching() {}

    virtual ButtonState leftButton() = 0;
    virtual bool escapeDown() = 0;
    virtual ScreenPoint cursorPosition() = 0;
};

} // namespace pttkeys
