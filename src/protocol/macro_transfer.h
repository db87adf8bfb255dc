// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/frame.h"
#include "protocol/macro_entry.h"

#include <vector>

// Moving macro steps to and from the device with command 0x13. A button has
// 2 × macroLen slots: the press macro first, then the release macro. Slot
// numbers and the clearing count travel as one byte (their low 8 bits).
namespace pttkeys::protocol {

// 72 73 BB 13 button slot, 64 bytes, answered within 2 s.
Request readMacroSlotRequest(std::uint8_t button, int slot);

// Every slot request of one button in reading order: the first macroLen ask
// for the press macro (slots 0..macroLen-1), the rest for the release macro.
std::vector<Request> readMacroSlotRequests(std::uint8_t button, int macroLen);

// How a slot read was answered.
enum class MacroSlotStatus {
    rejected,    // not a good answer for this button and slot: skip the slot
    endOfList,   // report 0: this list has no later step
    step,        // `entry` holds the step
    undecodable, // a good answer too short to hold the step
};

struct MacroSlotReply {
    MacroSlotStatus status = MacroSlotStatus::rejected;
    MacroEntry entry;
};

// Accepts a reply of at least 9 bytes that passes _ok for the 0x13 read and
// echoes the button (byte 6) and the slot (byte 7, compared as a byte).
MacroSlotReply parseMacroSlotReply(ByteView reply, std::uint8_t button, int slot);

// The slot exactly as the device holds it, for a copy of the device: an
// empty slot (report 0) keeps its delay and bytes too, and a length of 0
// stays 0 with no data (fromResponse, made for the editor, turns it into 1).
// A length above 8 is 8, all the frame carries. Nothing when the reply is not
// a good answer for this button and slot or ends before its data does.
std::optional<MacroEntry> parseMacroSlotExact(ByteView reply, std::uint8_t button, int slot);

// 72 73 AA 13 button 2×macroLen, 64 bytes: a step write one past the last
// slot, on which the device empties both lists of the button.
Request clearMacroSlotsRequest(std::uint8_t button, int macroLen);

// 72 73 AA 13 and the step's 16 wire values (as bytes) for `button`, in a
// 64-byte frame.
Request writeMacroEntryRequest(std::uint8_t button, const MacroEntry& entry);

// The same step frame cut to the 20 bytes it needs; the device link pads it
// to the full report.
Request compactMacroEntryRequest(std::uint8_t button, const MacroEntry& entry);

// Gives each step its slot: list position + firstSlot (0 for the press list,
// macroLen for the release list).
void renumberMacroEntries(std::vector<MacroEntry>& entries, int firstSlot);

// The frames that replace both macros of a button, in order: the clearing
// frame, then every press step and every release step that has data, each
// numbered after its list position as renumberMacroEntries does.
std::vector<Request> writeAllMacroRequests(std::uint8_t button, int macroLen,
                                           const std::vector<MacroEntry>& press,
                                           const std::vector<MacroEntry>& release);

} // namespace pttkeys::protocol
