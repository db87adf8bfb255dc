// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/unavailable_screen_capture.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace pttkeys {

namespace {

// The primary screen in device pixels, the units a pointer device sees.
QSize primaryScreenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen this yields the default QSize, whose width and height are both -1,
    // so both size getters then return -1.
    if (!screen)
        return {};
    // The geometry is in device-independent pixels: 1536 wide at a ratio of 1.25 gives 1920.
    const qreal ratio = screen->devicePixelRatio();
    const QSize size = screen->geometry().size();
    return {static_cast<int>(std::lround(size.width() * ratio)),
            static_cast<int>(std::lround(size.height() * ratio))};
}

} // namespace

int UnavailableScreenCapture::screenWidth() const {
    return primaryScreenPixels().width();
}

int UnavailableScreenCapture::screenHeight() const {
    return primaryScreenPixels().height();
}

QCoro::Task<std::optional<QPoint>> UnavailableScreenCapture::capture(QWidget*) {
    // The coroutine finishes without a point and never touches the window.
    co_return std::nullopt;
}

} // namespace pttkeys
