// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace pttkeys {

// One thing a computer sees from a keyboard, mouse or media controller: what
// a button's timeline says the device sends, or what the key tester received.
struct TimelineEvent {
    enum class Kind {
        keyDown,      // `modifiers` and `keys` go down
        keyUp,        // `modifiers` and `keys` come up
        mouseDown,    // mouse `buttons` (bit 0 left, 1 right, 2 middle, 3, 4)
        mouseUp,      //
        wheel,        // `wheel` notches, positive away from the person
        moveAbsolute, // pointer to `x`, `y` (0..32767 across the screen)
        moveRelative, // pointer by `x`, `y`
        mediaDown,    // media key `media` (low byte of its consumer usage)
        mediaUp,      //
        raw,          // report `reportId` with `bytes`, whatever it does
    };
    // Which list, step and round of the button's configuration an event of
    // a timeline comes from.
    enum class List { press, release };

    std::int64_t timeMs = 0;
    Kind kind = Kind::keyDown;
    int modifiers = 0;     // modifier byte bits (bit 0 left Ctrl .. bit 7 right Win)
    std::vector<int> keys; // HID keyboard usages
    int buttons = 0;
    int x = 0;
    int y = 0;
    int wheel = 0;
    int media = 0;
    int reportId = 0;
    std::vector<int> bytes;
    // A key the tester received that has no keyboard usage: its own name.
    QString otherName;

    List list = List::press;
    int step = -1;   // position in the list, -1 for the release at the list's end
    int round = 0;   // loop round, from 0
    int gesture = 0; // index of the press or release that caused it
    bool simulated = false;

    bool operator==(const TimelineEvent&) const = default;
};

} // namespace pttkeys
