// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/click_watch.h"

namespace pttkeys {

namespace {

ClickWatch::Step waitFor(std::chrono::milliseconds duration) {
    return {.done = false, .position = std::nullopt, .wait = duration};
}

ClickWatch::Step finish(std::optional<ScreenPoint> position) {
    return {.done = true, .position = position, .wait = {}};
}

} // namespace

ClickWatch::Step ClickWatch::next() {
    switch (phase_) {
    case Phase::settling:
        // The window system needs a moment to take the hidden window away.
        phase_ = Phase::polling;
        return waitFor(timings_.settle);
    case Phase::polling:
        return poll();
    case Phase::releasing:
        return waitForRelease();
    }
    return finish(std::nullopt);
}

ClickWatch::Step ClickWatch::poll() {
    if (passes_ >= timings_.polls)
        return finish(std::nullopt);
    ++passes_;
    const PointerState::ButtonState left = pointer_.leftButton();
    if (left.down || left.pressedSincePreviousQuery) {
        // The spot is where the press was seen; the window stays hidden
        // until the button is up, so the release lands where it began.
        pressedAt_ = pointer_.cursorPosition();
        phase_ = Phase::releasing;
        return waitForRelease();
    }
    if (pointer_.escapeDown())
        return finish(std::nullopt);
    return waitFor(timings_.pollInterval);
}

ClickWatch::Step ClickWatch::waitForRelease() {
    if (pointer_.leftButton().down)
        return waitFor(timings_.releaseInterval);
    return finish(pressedAt_);
}

} // namespace pttkeys
