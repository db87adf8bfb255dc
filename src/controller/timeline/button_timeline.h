// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/timeline/button_config.h"
#include "controller/timeline/timeline_event.h"

#include <cstdint>
#include <vector>

namespace pttkeys {

// What a person does with the button, at a time in milliseconds.
struct Gesture {
    enum class Kind { press, release };
    Kind kind = Kind::press;
    std::int64_t timeMs = 0;
};

// What a button sends for a series of presses and releases: the events in
// time order, each with the step and round it comes from.
struct Timeline {
    std::vector<TimelineEvent> events;
    std::vector<Gesture> gestures;
    // When each list played, round by round (a list without keys still
    // takes its time).
    struct Span {
        TimelineEvent::List list = TimelineEvent::List::press;
        int round = 0;
        std::int64_t fromMs = 0;
        std::int64_t toMs = 0;
    };
    std::vector<Span> spans;
    // The work mode is one the device is known to have (0..3).
    bool modeKnown = true;
    // Loop rounds left out: a counted loop longer than kMaxRounds, or a
    // toggled loop that was not stopped (it would go on for ever).
    bool cut = false;
    // Rounds that the timeline holds, and that the device would play (-1:
    // until it is stopped).
    int roundsShown = 0;
    std::int64_t roundsPlanned = 0;

    // The time of the last event or gesture.
    std::int64_t endMs() const;
};

// Rounds of a loop that a timeline holds at most.
inline constexpr int kMaxRounds = 50;

// The events `config` makes the device send for `gestures` (in time order).
Timeline buttonTimeline(const ButtonConfig& config, const std::vector<Gesture>& gestures);

// The timeline the Key Config tab shows: press, then after `holdMs` the
// release, or in mode 3 the second press that stops the loop.
Timeline gestureTimeline(const ButtonConfig& config, std::int64_t holdMs);

} // namespace pttkeys
