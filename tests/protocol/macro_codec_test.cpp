// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/macro_entry.h"
#include "protocol/macro_transfer.h"
#include "support/hex_bytes.h"
#include "support/macro_entry_printer.h"

#include <gtest/gtest.h>

namespace pttkeys::protocol {
namespace {

using Wire = std::array<int, kMacroEntryWireSize>;

// A slot read reply: report id 4, echo, BB 13 status, then the given bytes
// from byte 6 (button, slot, report, delay, length, data).
Bytes slotReply(std::initializer_list<std::uint8_t> fromByte6, std::size_t length = 64,
                std::uint8_t status = 0) {
    Bytes r{4, 0x72, 0x73, 0xBB, 0x13, status};
    r.insert(r.end(), fromByte6);
    // Shorter lengths cut the reply at a chosen field. The delay is bytes 9 to 12, the length byte
    // 13 and the data starts at byte 14, so 13 bytes end right after the delay.
    r.resize(length, 0);
    return r;
}

TEST(MacroEntry, ConstructorDefaultsAndWireForm) {
    const MacroEntry fresh(3);
    EXPECT_EQ(fresh.reportId, 6);
    EXPECT_EQ(fresh.dataLength, 1);
    EXPECT_EQ(fresh.delayMs, 10);
    EXPECT_EQ(fresh.data, std::vector<int>{0});
    // The sixteen values are button, slot, report, four delay bytes, length and eight data
    // positions. The button is given to toBytes because an entry does not hold it.
    EXPECT_EQ(fresh.toBytes(0), (Wire{0, 3, 6, 0, 0, 0, 10, 1, 0, 0, 0, 0, 0, 0, 0, 0}));

    // The delay travels high byte first: 1000 is 3 * 256 + 232, hence 00 00 03 E8.
    const Wire delay1000 = MacroEntry(0, 6, 1, 1000).toBytes(0);
    EXPECT_EQ((std::array{delay1000[3], delay1000[4], delay1000[5], delay1000[6]}),
              (std::array{0x00, 0x00, 0x03, 0xE8}));

    // All eight data positions travel whatever the length says; values stay
    // signed until they go into a frame.
    EXPECT_EQ(MacroEntry(1, 4, 2, 10, {7, 8, 9}).toBytes(5),
              (Wire{5, 1, 4, 0, 0, 0, 10, 2, 7, 8, 9, 0, 0, 0, 0, 0}));
    EXPECT_EQ(MacroEntry(0, 7, 4, 10, {0, 0, 0, -1}).toBytes(0)[11], -1);
    // Data beyond the eighth value is dropped. Element 15 is the last position, so it holds 8 and
    // the 9 is gone.
    EXPECT_EQ(MacroEntry(0, 4, 8, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}).toBytes(0)[15], 8);

    EXPECT_EQ(MacroEntry(2, 7, 4, 20, {0, 0, 0, -1}).toJson(),
              R"({"index":2,"reportId":7,"dataLength":4,"data":[0,0,0,-1],"delayMs":20})");
}

TEST(MacroEntry, StepFrameIsByteExact) {
    // Four header bytes and the sixteen wire values make 20 bytes, and zeros fill the frame to 64.
    // The entry's own index 9 becomes the slot at byte 5, and 20 ms appears as 14 at byte 10.
    const Request step = writeMacroEntryRequest(2, MacroEntry(9, 7, 4, 20, {0, 0, 0, 1}));
    EXPECT_EQ(step.frame,
              hexBytes("72 73 AA 13 02 09 07 00 00 00 14 04 00 00 00 01 00 00 00 00", 64));
    EXPECT_EQ(step.sendCount, 1);
    EXPECT_FALSE(step.expectsReply());

    // The wheel step -1 goes out as FF and comes back as 255, shown as -1.
    const Request wheel = writeMacroEntryRequest(0, MacroEntry(0, 7, 4, 10, {0, 0, 0, -1}));
    // The wire values start at frame byte 4 and the fourth data value is element 11 of them, which
    // gives byte 15. Conversion to a byte turns -1 into FF.
    EXPECT_EQ(wheel.frame[15], 0xFF);
    // Slot 0 of button 0 read back: report 7, 10 ms, 4 bytes, 00 00 00 FF.
    const Bytes echoed =
        slotReply({0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x0A, 0x04, 0x00, 0x00, 0x00, 0xFF});
    const auto decoded = MacroEntry::fromResponse(echoed);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->data, (std::vector<int>{0, 0, 0, 255}));
}

TEST(MacroEntry, DecodesSlotReplies) {
    struct Case {
        const char* name;
        Bytes reply;
        std::optional<MacroEntry> expected;
    };
    // A length byte of 0 is read as 1 and one above 8 as 8. A 13-byte reply ends before the
    // length, so the report number decides how many zeros stand in: 3 gives six, 6 gives eight and
    // 7 gives two. At 12 bytes the delay lacks its last byte. In the last row only three of the
    // eight announced data bytes fit in 17 bytes, so the reply is refused instead of being padded.
    const Case cases[] = {
        {"length 0 counts as 1", slotReply({0, 4, 5, 0, 0, 0, 20, 0, 0xE9, 0xAA}),
         MacroEntry(4, 5, 1, 20, {0xE9})},
        {"length above 8 counts as 8",
         slotReply({0, 1, 4, 0, 0, 0x03, 0xE8, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
         MacroEntry(1, 4, 8, 1000, {1, 2, 3, 4, 5, 6, 7, 8})},
        {"largest delay", slotReply({0, 2, 7, 0xFF, 0xFF, 0xFF, 0xFF, 4, 1, 0x81, 0, 0xFF}),
         MacroEntry(2, 7, 4, 4294967295LL, {1, 0x81, 0, 0xFF})},
        {"13 bytes, absolute mouse: six zeros", slotReply({0, 3, 3, 0, 0, 0, 20}, 13),
         MacroEntry(3, 3, 6, 20, std::vector<int>(6, 0))},
        {"13 bytes, keyboard: eight zeros", slotReply({0, 3, 6, 0, 0, 0, 20}, 13),
         MacroEntry(3, 6, 8, 20, std::vector<int>(8, 0))},
        {"13 bytes, relative mouse: two zeros", slotReply({0, 3, 7, 0, 0, 0, 20}, 13),
         MacroEntry(3, 7, 2, 20, {0, 0})},
        {"12 bytes hold no step", slotReply({0, 3, 7, 0, 0, 0}, 12), std::nullopt},
        {"data cut short", slotReply({0, 3, 6, 0, 0, 0, 20, 8, 1, 2}, 17), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MacroEntry::fromResponse(c.reply), c.expected);
    }
}

TEST(MacroEntry, Be32ReadsBigEndianAndRefusesMissingBytes) {
    // Five bytes make offset 1 the last that still has four bytes after it. Offset 9 starts past
    // the end, so the range check must also hold when the offset is larger than the size.
    const Bytes bytes = hexBytes("00 01 02 03 04");
    EXPECT_EQ(MacroEntry::_be32(bytes, 0), 0x00010203u);
    EXPECT_EQ(MacroEntry::_be32(bytes, 1), 0x01020304u);
    EXPECT_THROW(MacroEntry::_be32(bytes, 2), std::out_of_range);
    EXPECT_THROW(MacroEntry::_be32(bytes, 9), std::out_of_range);
}

TEST(MacroTransfer, ReadsPressSlotsThenReleaseSlots) {
    // Eight slots for press and eight for release give sixteen reads, numbered 0 to 15 in one run.
    // The slot number is byte 5 of each frame.
    const std::vector<Request> reads = readMacroSlotRequests(1, 8);
    ASSERT_EQ(reads.size(), 16u);
    for (std::size_t slot = 0; slot < reads.size(); ++slot) {
        SCOPED_TRACE(slot);
        Bytes expected = hexBytes("72 73 BB 13 01", 64);
        expected[5] = static_cast<std::uint8_t>(slot);
        EXPECT_EQ(reads[slot].frame, expected);
        EXPECT_EQ(reads[slot].replyTimeout, std::chrono::milliseconds(2000));
    }
}

TEST(MacroTransfer, SlotReplyIsCheckedAgainstButtonAndSlot) {
    struct Case {
        const char* name;
        Bytes reply;
        MacroSlotStatus status;
    };
    // A reply that is too short to show its report number, or that has the wrong button, slot or
    // status, is rejected. Report 0 at byte 8 then ends the list, even in nine bytes, which could
    // not be decoded as a step. Only a matching reply with another report and too little data is
    // undecodable.
    const Case cases[] = {
        {"a step", slotReply({1, 9, 7, 0, 0, 0, 20, 4, 0, 0, 0, 1}), MacroSlotStatus::step},
        {"report 0 ends the list", slotReply({1, 9, 0}), MacroSlotStatus::endOfList},
        {"9 bytes are enough to see the end", slotReply({1, 9, 0}, 9), MacroSlotStatus::endOfList},
        {"9 bytes do not hold a step", slotReply({1, 9, 7}, 9), MacroSlotStatus::undecodable},
        {"8 bytes", slotReply({1, 9}, 8), MacroSlotStatus::rejected},
        {"another button", slotReply({2, 9, 7, 0, 0, 0, 20, 4}), MacroSlotStatus::rejected},
        {"another slot", slotReply({1, 8, 7, 0, 0, 0, 20, 4}), MacroSlotStatus::rejected},
        {"status 1", slotReply({1, 9, 7, 0, 0, 0, 20, 4}, 64, 1), MacroSlotStatus::rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseMacroSlotReply(c.reply, 1, 9).status, c.status);
    }
    // This reads the first row of the table, so that row has to remain the valid step.
    EXPECT_EQ(parseMacroSlotReply(cases[0].reply, 1, 9).entry,
              MacroEntry(9, 7, 4, 20, {0, 0, 0, 1}));

    Bytes wrongDirection = cases[0].reply;
    wrongDirection[3] = 0xAA;
    EXPECT_EQ(parseMacroSlotReply(wrongDirection, 1, 9).status, MacroSlotStatus::rejected);
}

TEST(MacroTransfer, WriteAllClearsThenWritesStepsInSlotOrder) {
    // The indexes are deliberately unlike the list positions: three times 5, then twice 0. The
    // slots checked below can therefore only come from the positions.
    std::vector<MacroEntry> press{MacroEntry(5), MacroEntry(5), MacroEntry(5)};
    std::vector<MacroEntry> release{MacroEntry(0, 5, 2), MacroEntry(0, 5, 2)};
    const std::vector<Request> frames = writeAllMacroRequests(3, 8, press, release);

    ASSERT_EQ(frames.size(), 6u);
    // The clear frame comes first and carries the number of slots in byte 5: 2 * 8 = 16, or 0x10.
    // Sent after the steps, it would undo them.
    EXPECT_EQ(frames[0].frame, hexBytes("72 73 AA 13 03 10", 64));
    // Release steps start at slot 8 however few press steps there are, so slots 3 to 7 get no
    // frame.
    const int expectedSlots[] = {0, 1, 2, 8, 9};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(frames[i + 1].frame.size(), 64u);
        EXPECT_EQ(frames[i + 1].frame[4], 3);
        EXPECT_EQ(frames[i + 1].frame[5], expectedSlots[i]);
    }

    // Renumbering changes the entries in place to the first index plus their position, which makes
    // them agree with the slots used when writing.
    renumberMacroEntries(press, 0);
    renumberMacroEntries(release, 8);
    EXPECT_EQ(press[2].index, 2);
    EXPECT_EQ(release[1].index, 9);

    // A step without data is not written; slot numbers follow list positions.
    press[1].dataLength = 0;
    const std::vector<Request> skipped = writeAllMacroRequests(3, 8, press, {});
    // The clear frame and two steps remain. The third press step keeps slot 2, so slot 1 stays a
    // gap instead of the later step moving down.
    ASSERT_EQ(skipped.size(), 3u);
    EXPECT_EQ(skipped[2].frame[5], 2);
}

TEST(MacroTransfer, SlotNumbersTravelAsOneByte) {
    EXPECT_EQ(clearMacroSlotsRequest(0, 200).frame[5], 0x90); // 400
    // Only the low byte is sent: 300 is 0x12C and leaves 2C, the same byte that slot 44 gives.
    EXPECT_EQ(readMacroSlotRequest(0, 300).frame[5], 0x2C);
    // The compact form holds the same twenty bytes as a normal step frame but leaves out the zero
    // fill.
    EXPECT_EQ(compactMacroEntryRequest(1, MacroEntry(3)).frame,
              hexBytes("72 73 AA 13 01 03 06 00 00 00 0A 01 00 00 00 00 00 00 00 00"));
}

} // namespace
} // namespace pttkeys::protocol
