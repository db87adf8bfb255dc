// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32_pointer_state.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace pttkeys {

namespace {

// Bit 15 of a key state: the key is down now. The lower bits report a press
// since the previous query of any program.
constexpr unsigned kDownNow = 0x8000;

unsigned keyState(int virtualKey) {
    return static_cast<unsigned short>(GetAsyncKeyState(virtualKey));
}

} // namespace

int Win32PointerState::screenWidth() const {
    return GetSystemMetrics(SM_CXSCREEN);
}

int Win32PointerState::screenHeight() const {
    return GetSystemMetrics(SM_CYSCREEN);
}

void Win32PointerState::startWatching() {
    // Reading the state once clears the record of earlier presses, among them
    // the click on "Capture" itself, which would otherwise count as the
    // position at the first poll.
    keyState(VK_LBUTTON);
}

PointerState::ButtonState Win32PointerState::leftButton() {
    const unsigned state = keyState(VK_LBUTTON);
    return {(state & kDownNow) != 0, state != 0};
}

bool Win32PointerState::escapeDown() {
    return (keyState(VK_ESCAPE) & kDownNow) != 0;
}

ScreenPoint Win32PointerState::cursorPosition() {
    // A failed call leaves the zeroed point: (0, 0).
    POINT point{};
    GetCursorPos(&point);
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

} // namespace pttkeys
