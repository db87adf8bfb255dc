// SPDX-License-Identifier: GPL-3.0-or-later
#include "emulator/legacy_device.h"

#include <gtest/gtest.h>

namespace pttkeys::emulator {
namespace {

// Output report: report id 4, then 72 73 AA cmd and the payload from byte 4.
Bytes report(std::uint8_t cmd, std::initializer_list<std::uint8_t> payload) {
    Bytes r{4, 0x72, 0x73, 0xAA, cmd};
    r.insert(r.end(), payload.begin(), payload.end());
    // Zero-fills to 65 bytes, the report id plus a 64-byte frame: the 7-byte payload below ends at
    // byte 12, and the other 53 bytes are zeros.
    r.resize(65, 0);
    return r;
}

std::vector<Bytes> get(LegacyDevice& device, std::uint8_t button) {
    return device.receive(report(0x01, {button, 0, 0}));
}

TEST(LegacyDevice, AnswersTheGetWithWhatTheDownloadStored) {
    LegacyDevice device;
    // Ctrl+Shift+A on button 2, work mode 2, written twice as the tool does.
    const Bytes download = report(0x02, {2, 8, 2, 3, 0x03, 0x00, 0x04});
    EXPECT_TRUE(device.receive(download).empty());
    EXPECT_TRUE(device.receive(download).empty());

    const std::vector<Bytes> replies = get(device, 2);
    ASSERT_EQ(replies.size(), 1u);
    const Bytes& r = replies.front();
    ASSERT_EQ(r.size(), 64u);
    // The payload starts at byte 5 of a reply, as it does in the report sent. The direction comes
    // back as 0xBB instead of 0xAA, and the final 0x00 is padding after the seven stored bytes.
    EXPECT_EQ(Bytes(r.begin() + 3, r.begin() + 13),
              (Bytes{0xBB, 0x01, 2, 8, 2, 3, 0x03, 0x00, 0x04, 0x00}));
    EXPECT_EQ(device.downloads(2).size(), 2u);
    EXPECT_EQ(device.assignment(2).dataType, 3);

    // The other buttons keep their assignment.
    const std::vector<Bytes> untouched = get(device, 1);
    ASSERT_EQ(untouched.size(), 1u);
    // Byte 9 is the first one after the four leading payload bytes. It was 0x03 in button 2's
    // download, so a 0 here shows that nothing spilled over.
    EXPECT_EQ(untouched.front()[5], 1);
    EXPECT_EQ(untouched.front()[9], 0);
}

TEST(LegacyDevice, TextsComeBackInTheirPlaceAndUnknownFramesStaySilent) {
    LegacyDevice device;
    // The zero between the two texts must not end the copy, so everything up to the second zero is
    // compared.
    device.receive(report(0x02, {4, 6, 0, 4, 'a', 'b', 0, 'c', 'd', 0}));
    const std::vector<Bytes> replies = get(device, 4);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(Bytes(replies.front().begin() + 7, replies.front().begin() + 15),
              (Bytes{0, 4, 'a', 'b', 0, 'c', 'd', 0}));

    EXPECT_TRUE(get(device, 0).empty()) << "buttons count from 1";
    EXPECT_TRUE(get(device, 5).empty()) << "only four buttons";
    EXPECT_TRUE(device.receive(Bytes{4, 0x72, 0x73, 0xBB, 0x01}).empty())
        << "identification read of newer devices";
    // A download for a button out of range is dropped entirely, not even kept in the download log.
    device.receive(report(0x02, {9, 8, 0, 3, 0, 0, 0x04}));
    EXPECT_TRUE(device.downloads(9).empty());
}

} // namespace
} // namespace pttkeys::emulator
