// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/polled_screen_capture.h"

#include "platform/click_watch.h"

#include <QApplication>
#include <QCoroTimer>
#include <QLoggingCategory>
#include <QPointer>
#include <QWidget>
#include <utility>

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
        owner_.pointer_->startWatching();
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
        owner_.pointer_->stopWatching();
        owner_.capturing_ = false;
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    PolledScreenCapture& owner_;
    QPointer<QWidget> window_;
};

PolledScreenCapture::PolledScreenCapture(std::unique_ptr<PointerState> pointer)
    : pointer_(std::move(pointer)) {}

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
    ClickWatch watch(*pointer_, timings_);
    for (;;) {
        const ClickWatch::Step step = watch.next();
        if (step.done) {
            if (!step.position)
                co_return std::nullopt;
            co_return QPoint(step.position->x, step.position->y);
        }
        auto pause = QCoro::sleepFor(step.wait);
        co_await pause;
    }
}

} // namespace pttkeys
