// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/timeline/timeline_event.h"

#include <QPointF>
#include <optional>

class QEvent;

namespace pttkeys {

// Reads the window's input events as single timeline events: a key with its
// keyboard usage (or its own name when it has none), a mouse button, wheel
// notches, and a pointer jump (a move of more than kJumpPixels in one go,
// which a hand rarely makes but a pointer report does).
class InputEventReader {
public:
    static constexpr double kJumpPixels = 60;

    // The event as a timeline event at `timeMs`, or nothing for an event
    // that is not input (or a key's auto-repeat, or an ordinary move).
    std::optional<TimelineEvent> read(const QEvent& event, std::int64_t timeMs);

private:
    std::optional<QPointF> lastPointer_;
    int wheelEighths_ = 0;
};

} // namespace pttkeys
