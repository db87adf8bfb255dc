// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/timeline/timeline_event.h"

#include <QString>
#include <cstdint>

namespace pttkeys {

// The words for the events of a timeline and of the key tester, in the
// interface's language: "Ctrl+Shift+M down", "Wheel +1", "Volume + up".
QString timelineEventText(const TimelineEvent& event);
// The names of mouse buttons ("Mouse Left+Mouse Right") and of a media key.
QString mouseButtonsText(int buttons);
QString mediaKeyText(int code);
// "20 ms: M up".
QString timelineLineText(const TimelineEvent& event);
// Where an event of a timeline comes from: "Press Macro, step 2, round 3".
QString timelineOriginText(const TimelineEvent& event);
// "Key 2": buttons are numbered from 0, as on the key selector.
QString buttonName(int button);
// "20 ms".
QString millisecondsText(std::int64_t ms);

} // namespace pttkeys
