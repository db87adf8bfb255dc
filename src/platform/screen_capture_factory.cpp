// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/polled_screen_capture.h"
#include "platform/screen_capture.h"
#include "platform/unavailable_screen_capture.h"

#include <QGuiApplication>
#include <utility>

#ifdef Q_OS_WIN
#include "platform/win32_pointer_state.h"
#elif defined(PTTKEYS_HAVE_X11)
#include "platform/x11_pointer_state.h"
#endif

namespace pttkeys {

std::unique_ptr<ScreenCapture> ScreenCapture::create() {
#ifdef Q_OS_WIN
    return std::make_unique<PolledScreenCapture>(std::make_unique<Win32PointerState>());
#else
#ifdef PTTKEYS_HAVE_X11
    // Only a window that the toolkit puts on an X server can be hidden and
    // brought back, and only there does the X pointer cover the whole screen
    // (under Wayland it sees the X windows alone).
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (std::unique_ptr<X11PointerState> x11 = X11PointerState::open())
            return std::make_unique<PolledScreenCapture>(std::move(x11));
        return std::make_unique<UnavailableScreenCapture>(QStringLiteral(QT_TRANSLATE_NOOP(
            "pttkeys", "The X display cannot be opened, so no screen position can be captured.")));
    }
#endif
    return std::make_unique<UnavailableScreenCapture>(QStringLiteral(QT_TRANSLATE_NOOP(
        "pttkeys", "Capturing a screen position needs an X11 or Windows session; this session "
                   "does not let a program read the pointer outside its own windows.")));
#endif
}

} // namespace pttkeys
