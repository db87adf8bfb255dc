// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/capture_timings.h"
#include "platform/pointer_state.h"

#include <chrono>
#include <optional>

namespace pttkeys {

// The pace of a capture as a sequence of steps, without the waiting itself:
// settle, poll until a press, Escape or the last pass, then wait for the
// release. The caller waits as long as each step says, in whatever way suits
// it (a pause of the event loop, or a plain sleep), and asks for the next one.
class ClickWatch {
public:
    struct Step {
        bool done = false;
        // When done: the position at the press, or nothing (Escape, or no
        // click within the passes).
        std::optional<ScreenPoint> position;
        // When not done: how long to wait before asking for the next step.
        std::chrono::milliseconds wait{0};
    };

    ClickWatch(PointerState& pointer, const CaptureTimings& timings)
        : pointer_(pointer), timings_(timings) {}

    Step next();

    // A press was seen and the watch now waits for its release.
    bool pressed() const { return phase_ == Phase::releasing; }

private:
    enum class Phase { settling, polling, releasing };

    Step poll();
    Step waitForRelease();

    PointerState& pointer_;
    const CaptureTimings timings_;
    Phase phase_ = Phase::settling;
    int passes_ = 0;
    ScreenPoint pressedAt_;
};

} // namespace pttkeys
