// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_pointer_state.h"

// Xlib's macros (None, Bool, Status, ...) clash with other libraries' names:
// it comes last.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

namespace pttkeys {

namespace {

constexpr int kLeftButton = 1;

XWindowAttributes rootAttributes(Display* display, Window root) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, root, &attributes))
        attributes.width = attributes.height = 0;
    return attributes;
}

// Where the pointer is on the root window, and which buttons are down.
struct PointerQuery {
    int x = 0;
    int y = 0;
    unsigned int mask = 0;
};

PointerQuery queryPointer(Display* display, Window root) {
    PointerQuery answer;
    Window rootReturn = 0;
    Window child = 0;
    int windowX = 0;
    int windowY = 0;
    XQueryPointer(display, root, &rootReturn, &child, &answer.x, &answer.y, &windowX, &windowY,
                  &answer.mask);
    return answer;
}

} // namespace

std::unique_ptr<X11PointerState> X11PointerState::open() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    return std::unique_ptr<X11PointerState>(new X11PointerState(display));
}

X11PointerState::X11PointerState(Display* display)
    : display_(display), root_(DefaultRootWindow(display)) {
    escapeKeycode_ = XKeysymToKeycode(display_, XK_Escape);
    // Raw events reach a client that selects them on the root window without
    // any grab from version 2.1 of the input extension on.
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (XQueryExtension(display_, "XInputExtension", &opcode, &firstEvent, &firstError)) {
        int major = 2;
        int minor = 1;
        if (XIQueryVersion(display_, &major, &minor) == Success &&
            (major > 2 || (major == 2 && minor >= 1)))
            inputOpcode_ = opcode;
    }
}

X11PointerState::~X11PointerState() {
    XCloseDisplay(display_);
}

// The root window's size, asked of the server each time, so a resolution
// change made while the tool runs is seen.
int X11PointerState::screenWidth() const {
    return rootAttributes(display_, root_).width;
}

int X11PointerState::screenHeight() const {
    return rootAttributes(display_, root_).height;
}

void X11PointerState::startWatching() {
    selectRawPresses(true);
    // Presses from before the capture (the one on "Capture" itself) do not count.
    drainRawPresses();
}

void X11PointerState::stopWatching() {
    selectRawPresses(false);
    drainRawPresses();
}

void X11PointerState::selectRawPresses(bool on) {
    if (inputOpcode_ < 0)
        return;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (on)
        XISetMask(bits, XI_RawButtonPress);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(display_, root_, &mask, 1);
    XSync(display_, False);
}

bool X11PointerState::drainRawPresses() {
    bool pressed = false;
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        XGenericEventCookie& cookie = event.xcookie;
        if (cookie.type != GenericEvent || cookie.extension != inputOpcode_ ||
            !XGetEventData(display_, &cookie))
            continue;
        if (cookie.evtype == XI_RawButtonPress &&
            static_cast<const XIRawEvent*>(cookie.data)->detail == kLeftButton)
            pressed = true;
        XFreeEventData(display_, &cookie);
    }
    return pressed;
}

PointerState::ButtonState X11PointerState::leftButton() {
    const PointerQuery pointer = queryPointer(display_, root_);
    // The query is a round trip: every press before its answer is queued now.
    const bool pressed = drainRawPresses();
    return {(pointer.mask & Button1Mask) != 0, pressed};
}

bool X11PointerState::escapeDown() {
    if (escapeKeycode_ == 0)
        return false;
    char keys[32] = {};
    XQueryKeymap(display_, keys);
    return (keys[escapeKeycode_ / 8] & (1 << (escapeKeycode_ % 8))) != 0;
}

ScreenPoint X11PointerState::cursorPosition() {
    const PointerQuery pointer = queryPointer(display_, root_);
    return {pointer.x, pointer.y};
}

} // namespace pttkeys
