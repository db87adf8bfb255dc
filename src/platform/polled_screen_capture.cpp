// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/polled_screen_capture.h"

#include <QApplication>
#include <QCoroTimer>
#include <QLoggingCategory>
#include <QPointer>
#include <QWidget>

namespace pttkeys {

namespace {
Q_LOGGING_CATEGORY(lcCapture, "pttkeys.capture")
} // namespace

// Everything a capture changes, undone when it ends, however it ends: a
// result, Escape, the last pass or an exception from the window system.
class PolledScreenCapture::Session {
public:
    // Only a window on the screen is hidden, and so brought back.
    Session(PolledScreenCapture& owner, QWidget* window)
        : owner_(owner), window_(window && window->isVisible() ? window : nullptr) {
        owner_.startWatching();
        owner_.capturing_ = true;
        if (window_)
            window_->hide();
    }

    ~Session() {
        // The window may have been closed and deleted while it was hidden.
        if (window_) {
            window_->show();
            window_->raise();
            window_->activateWindow();
        }
        owner_.stopWatching();
        owner_.capturing_ = false;
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    PolledScreenCapture& owner_;
    QPointer<QWidget> window_;
};

QCoro::Task<std::optional<QPoint>> PolledScreenCapture::capture(QWidget* window) {
    // The window that started a capture is hidden until it ends, so a second
    // one can only come from elsewhere; it must not hide the window again.
    if (capturing_ || !isAvailable())
        co_return std::nullopt;
    QWidget* root = window ? window->window() : QApplication::activeWindow();
    const Session session(*this, root);
    auto polling = pollForClick();
    const std::optional<QPoint> position = co_await polling;
    if (position)
        qCDebug(lcCapture) << "capture:" << position->x() << position->y();
    else
        qCDebug(lcCapture) << "capture: nothing";
    co_return position;
}

QCoro::Task<std::optional<QPoint>> PolledScreenCapture::pollForClick() {
    const CaptureTimings timings = timings_;
    auto settling = QCoro::sleepFor(timings.settle);
    co_await settling;
    for (int pass = 0; pass < timings.polls; ++pass) {
        const ButtonState left = leftButton();
        if (left.down || left.pressedSincePreviousQuery) {
            // The spot is where the press was seen; the window stays hidden
            // until the button is up, so the release lands where it began.
            const QPoint position = cursorPosition();
            bool held = leftButton().down;
            while (held) {
                auto releasing = QCoro::sleepFor(timings.releaseInterval);
                co_await releasing;
                held = leftButton().down;
            }
            co_return position;
        }
        if (escapeDown())
            co_return std::nullopt;
        auto pause = QCoro::sleepFor(timings.pollInterval);
        co_await pause;
    }
    co_return std::nullopt;
}

} // namespace pttkeys
