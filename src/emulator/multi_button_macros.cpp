// SPDX-License-Identifier: GPL-3.0-or-later
// Macro slots of the multi-button firmware (command 0x13).
#include "emulator/frame_bytes.h"
#include "emulator/multi_button_device.h"

#include <algorithm>

namespace pttkeys::emulator {

namespace {
constexpr std::uint8_t kRead = 0xBB;
constexpr std::uint8_t kMacroCommand = 0x13;
} // namespace

// 72 73 BB 13 button slot. The answer echoes button and slot, then the slot's
// report (0 when empty), delay (big-endian), length and eight data bytes.
std::vector<Bytes> MultiButtonDevice::handleMacroRead(const Bytes& frame) {
    const std::uint8_t index = frame[4];
    const std::uint8_t slotNumber = frame[5];
    ButtonState* b = button(index);
    if (!b || slotNumber >= b->macroSlots.size())
        return {reply(kRead, kMacroCommand, 1)};
    const MacroSlot& slot = b->macroSlots[slotNumber];
    Bytes data{index,
               slotNumber,
               slot.reportId,
               static_cast<std::uint8_t>(slot.delayMs >> 24),
               static_cast<std::uint8_t>(slot.delayMs >> 16),
               static_cast<std::uint8_t>(slot.delayMs >> 8),
               static_cast<std::uint8_t>(slot.delayMs),
               slot.dataLength};
    data.insert(data.end(), slot.data.begin(), slot.data.end());
    return {reply(kRead, kMacroCommand, 0, data)};
}

// 72 73 AA 13 button slot report delay(4) length data(8). A write to the slot
// one past the last (2 × macro slots, as one byte) empties both lists of the
// button; a slot beyond that is ignored.
void MultiButtonDevice::handleMacroWrite(const Bytes& frame) {
    ButtonState* b = button(frame[4]);
    if (!b)
        return;
    const std::size_t slotNumber = frame[5];
    if (slotNumber == (b->macroSlots.size() & 0xFF)) {
        std::fill(b->macroSlots.begin(), b->macroSlots.end(), MacroSlot{});
        return;
    }
    if (slotNumber >= b->macroSlots.size())
        return;
    MacroSlot& slot = b->macroSlots[slotNumber];
    slot.reportId = frame[6];
    slot.delayMs = be32(frame, 7);
    slot.dataLength = frame[11];
    std::copy_n(frame.begin() + 12, slot.data.size(), slot.data.begin());
}

} // namespace pttkeys::emulator
