// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/macro_entry.h"

#include <QCoroTask>
#include <optional>
#include <vector>

namespace pttkeys {

class HomeController;

// A button's two macros copied slot for slot, for profiles: unlike the
// editor's read, which stops each list at its first empty slot, every slot
// is read, so steps behind an empty slot and steps of no bytes survive a
// dump, and an apply writes them back where they were.
class MacroSlotCopy {
public:
    struct Lists {
        // Each list up to its last slot that holds anything; slot = position
        // (+ macroLen for the release list). Empty slots inside stay, with
        // report 0 and whatever else the device keeps in them.
        std::vector<protocol::MacroEntry> press;
        std::vector<protocol::MacroEntry> release;
    };

    // Reads every slot of `button` in one queued operation. Nothing when a
    // slot did not answer: a copy with a hole is no copy.
    static QCoro::Task<std::optional<Lists>> read(HomeController& home, int button);
    // Writes the clearing frame, then every slot of the lists that holds a
    // step (steps of no bytes included); an empty slot gets no frame, as
    // the editor's writer sends none: the clearing frame empties it. True
    // when every frame went out.
    static QCoro::Task<bool> write(HomeController& home, int button, Lists lists);

    // Whether a slot holds nothing at all: what the clearing frame leaves.
    static bool isBlank(const protocol::MacroEntry& slot);
    // Whether a slot is empty (no report, no bytes), whatever delay it
    // keeps: a copy sends it no frame, so it comes back blank.
    static bool isEmpty(const protocol::MacroEntry& slot);
    // A list as a copy leaves it on the device: its empty slots blank, and
    // no blank slots at the end.
    static void asCopied(std::vector<protocol::MacroEntry>& list);
    // The positions of the empty slots that stand between steps.
    static std::vector<int> gaps(const std::vector<protocol::MacroEntry>& list);
    // Drops the blank slots at the end of a list: the clearing frame makes
    // them again, and a read does not list them.
    static void trimBlankTail(std::vector<protocol::MacroEntry>& list);
};

} // namespace pttkeys
