// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/timeline/button_config.h"
#include "controller/timeline/timeline_event.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace pttkeys {

// A computer sees a report as single keys and buttons going down or up:
// "Ctrl+M down" arrives as "Ctrl down" and "M down" in some order. These are
// an event's single parts, at its time.
std::vector<TimelineEvent> singleEvents(const TimelineEvent& event);

// How far apart in time a received event may be from the timeline's.
inline constexpr std::int64_t kMatchToleranceMs = 30;

// What the key tester received compared with what a button sends.
struct TimelineMatch {
    enum class Outcome { nothingReceived, nothingSent, modeUnknown, matches, differs };
    Outcome outcome = Outcome::nothingReceived;
    // One sentence for the person: "Matches Key 2 (press)", or the first
    // difference.
    QString text;
};

// Compares `received` (single events in the order they came, with their
// times) with what `button` sends for a press, for a release, and for a
// press and release, and says which one it matches or where the closest one
// first differs. Keys are compared by their role (left and right Ctrl are
// both Ctrl, as many systems do not tell them apart), wheel notches by their
// number, times within kMatchToleranceMs of the first event. Pointer moves
// and raw reports are left out: the window sees only part of the screen, and
// what a raw report does is up to the computer.
TimelineMatch matchTimeline(const ButtonConfig& config, int button,
                            const std::vector<TimelineEvent>& received);

} // namespace pttkeys
