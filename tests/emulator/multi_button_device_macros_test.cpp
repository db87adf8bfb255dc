// SPDX-License-Identifier: GPL-3.0-or-later
#include "emulator/multi_button_device.h"
#include "firmware_exchange.h"
#include "protocol/device_settings.h"
#include "protocol/macro_transfer.h"
#include "protocol/quick_presets.h"
#include "support/macro_entry_printer.h"

#include <gtest/gtest.h>

namespace pttkeys::emulator {
namespace {

using protocol::MacroEntry;
using protocol::MacroSlotStatus;

// Reads one list the way the macro editor does: slot after slot until the
// device reports an empty one.
std::vector<MacroEntry> readList(DeviceFirmware& device, std::uint8_t button, int firstSlot,
                                 int count) {
    // No reply, an empty slot and a refused slot all end the read, so the list holds just the
    // steps before the first of them and can be shorter than count.
    std::vector<MacroEntry> list;
    for (int slot = firstSlot; slot < firstSlot + count; ++slot) {
        const auto reply = exchange(device, protocol::readMacroSlotRequest(button, slot));
        if (!reply)
            break;
        const protocol::MacroSlotReply decoded =
            protocol::parseMacroSlotReply(*reply, button, slot);
        if (decoded.status != MacroSlotStatus::step)
            break;
        list.push_back(decoded.entry);
    }
    return list;
}

// Sends the requests in order and drops the replies; exchange repeats each one as often as its
// sendCount asks.
void send(DeviceFirmware& device, const std::vector<protocol::Request>& requests) {
    for (const protocol::Request& r : requests)
        exchange(device, r);
}

TEST(MultiButtonDeviceMacros, WrittenStepsComeBackFromTheirSlots) {
    MultiButtonDevice device;
    // The third argument is the number of data bytes that follow the delay, 8 for the first entry
    // and 4 for the second. 4294967295 is the largest value 32 unsigned bits can hold, so the
    // second entry checks that the delay survives at full width.
    const std::vector<MacroEntry> press{
        MacroEntry(0, 6, 8, 10, {1, 0, 6, 25, 0, 0, 0, 0}),
        MacroEntry(1, 7, 4, 4294967295LL, {0, 0x81, 0, 0xFF}),
        MacroEntry(2, 3, 6, 20, {1, 0x00, 0x40, 0xFF, 0x7F, 0}),
    };
    // With 8 slots per list, a button's press steps sit in slots 0 to 7 and its release steps in 8
    // to 15, so the numbering starts at 8 here.
    const std::vector<MacroEntry> release{MacroEntry(8, 5, 2, 1000, {0xE9, 0}),
                                          MacroEntry(9, 4, 3, 10, {1, 2, 0xFF})};
    send(device, protocol::writeAllMacroRequests(2, 8, press, release));

    EXPECT_EQ(readList(device, 2, 0, 8), press);
    EXPECT_EQ(readList(device, 2, 8, 8), release);
    // Other buttons are untouched.
    EXPECT_TRUE(readList(device, 1, 0, 8).empty());
}

TEST(MultiButtonDeviceMacros, ClearingFrameEmptiesBothListsOfItsButtonOnly) {
    MultiButtonDevice device;
    // Both buttons get the same two press steps and one release step, so button 1 can later show
    // that rewriting button 0 did not reach it.
    for (std::uint8_t button : {0, 1})
        send(device, protocol::writeAllMacroRequests(button, 8, {MacroEntry(0), MacroEntry(1)},
                                                     {MacroEntry(8)}));

    // A shorter macro replaces a longer one completely: the old third step
    // must not reappear behind the new ones.
    const MacroEntry media(0, 5, 2, 10, {0xE9, 0});
    // Button 0 goes from two press steps to one and from one release step to none, so slots 1 and
    // 8 must now read as empty.
    send(device, protocol::writeAllMacroRequests(0, 8, {media}, {}));
    EXPECT_EQ(readList(device, 0, 0, 8), std::vector<MacroEntry>{media});
    EXPECT_TRUE(readList(device, 0, 8, 8).empty());
    EXPECT_EQ(readList(device, 1, 0, 8).size(), 2u);
    EXPECT_EQ(readList(device, 1, 8, 8).size(), 1u);

    // readList cannot tell an empty slot from a refusal or from silence, so the status of the slot
    // behind the last step is checked directly.
    const auto endReply = exchange(device, protocol::readMacroSlotRequest(0, 1));
    ASSERT_TRUE(endReply);
    EXPECT_EQ(protocol::parseMacroSlotReply(*endReply, 0, 1).status, MacroSlotStatus::endOfList);
}

TEST(MultiButtonDeviceMacros, SlotsOutsideTheButtonAreRefused) {
    MultiButtonDevice device;
    // Slot 16 is the first past the two lists of eight. A refusal still arrives as a reply, which
    // is why both must exist before they are decoded.
    const auto badSlot = exchange(device, protocol::readMacroSlotRequest(0, 16));
    const auto badButton = exchange(device, protocol::readMacroSlotRequest(6, 0));
    ASSERT_TRUE(badSlot && badButton);
    EXPECT_EQ(protocol::parseMacroSlotReply(*badSlot, 0, 16).status, MacroSlotStatus::rejected);
    EXPECT_EQ(protocol::parseMacroSlotReply(*badButton, 6, 0).status, MacroSlotStatus::rejected);
}

TEST(MultiButtonDeviceMacros, MacrosAreKeptInFlashOnlyWhenStored) {
    MultiButtonDevice device;
    send(device, protocol::writeAllMacroRequests(0, 8, {MacroEntry(0)}, {}));
    // The restart reloads flash, and the macro was written to working memory only, so it is gone.
    send(device, {protocol::restartDeviceRequest()});
    EXPECT_TRUE(readList(device, 0, 0, 8).empty());

    send(device, protocol::writeAllMacroRequests(0, 8, {MacroEntry(0)}, {}));
    // The store has to come before the restart; the other way round, flash without the macro would
    // be loaded first.
    send(device, {protocol::saveSettingsRequest(), protocol::restartDeviceRequest()});
    EXPECT_EQ(readList(device, 0, 0, 8).size(), 1u);
}

TEST(MultiButtonDeviceMacros, PresetReplacesBothButtonsAndTheirModes) {
    MultiButtonDevice device;
    // Button 1 starts with more steps than the preset writes, plus a release step, so anything
    // left over would show up in the lists read below.
    send(device, protocol::writeAllMacroRequests(
                     1, 8, {MacroEntry(0), MacroEntry(1), MacroEntry(2)}, {MacroEntry(8)}));
    const protocol::_Preset& clicker = protocol::quickPresets()[7];
    for (const protocol::PresetFrame& f : protocol::presetFrames(clicker, 8))
        exchange(device, f.request);
    send(device, {protocol::saveSettingsRequest()});

    const std::vector<MacroEntry> expected{MacroEntry(0, 7, 4, 20, {1, 0, 0, 0}),
                                           MacroEntry(1, 7, 4, 20, {0, 0, 0, 0})};
    for (std::uint8_t button : {0, 1}) {
        // Converted to int because a std::uint8_t would be printed as a character.
        SCOPED_TRACE(int{button});
        EXPECT_EQ(readList(device, button, 0, 8), expected);
        EXPECT_TRUE(readList(device, button, 8, 8).empty());
        // The modes are read from flash, so this covers both the mode frames of the preset and the
        // store that followed them.
        EXPECT_EQ(device.flash().buttons[button].keyMode, 3);
    }
}

} // namespace
} // namespace pttkeys::emulator
