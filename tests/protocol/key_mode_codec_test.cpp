// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/key_mode.h"

#include <gtest/gtest.h>

namespace pttkeys::protocol {
namespace {

// Comparing whole frames also compares their lengths, so a frame with extra zero fill fails even
// if its leading bytes are right.
struct FrameCase {
    const char* name;
    Request request;
    Bytes frame;
    int sendCount;
};

TEST(KeyModeCodec, FramesAreByteExact) {
    const FrameCase cases[] = {
        {"read of button 0 carries the index unchanged", readKeyModeRequest(0),
         [] {
             // The read is filled up to 64 bytes, unlike the writes below, which end with their
             // payload. Byte 4 is the button index and stays 0 here; an index counted from one
             // would put 01 there.
             Bytes f(64, 0);
             f[0] = 0x72, f[1] = 0x73, f[2] = 0xBB, f[3] = 0x10;
             return f;
         }(),
         1},
        {"mode write", writeKeyModeRequest(1, 2), {0x72, 0x73, 0xAA, 0x10, 0x01, 0x02}, 2},
        {"largest interval",
         writeMacroLoopIntervalRequest(3, 4294967295u),
         {0x72, 0x73, 0xAA, 0x11, 0x03, 0xFF, 0xFF, 0xFF, 0xFF},
         1},
        {"default interval",
         writeMacroLoopIntervalRequest(0, 100),
         {0x72, 0x73, 0xAA, 0x11, 0x00, 0x00, 0x00, 0x00, 0x64},
         1},
        {"count 1",
         writeMacroLoopCountRequest(5, 1),
         {0x72, 0x73, 0xAA, 0x12, 0x05, 0x00, 0x00, 0x00, 0x01},
         1},
        {"count keeps byte order",
         writeMacroLoopCountRequest(0, 0x01020304),
         {0x72, 0x73, 0xAA, 0x12, 0x00, 0x01, 0x02, 0x03, 0x04},
         1},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.request.frame, c.frame);
        EXPECT_EQ(c.request.sendCount, c.sendCount);
    }
    EXPECT_EQ(readKeyModeRequest(0).replyTimeout, std::chrono::milliseconds(3000));
    EXPECT_FALSE(writeKeyModeRequest(0, 1).expectsReply());
}

// Bytes 1 and 2 stay 0, so these tests also show that the parser does not depend on the 72 73
// echo.
Bytes modeReply(std::uint8_t dir, std::uint8_t cmd, std::uint8_t status, std::uint8_t mode,
                std::size_t length = 64) {
    Bytes r(64, 0);
    r[0] = 4, r[3] = dir, r[4] = cmd, r[5] = status, r[6] = mode;
    // The length is applied last because the assignments above need at least seven bytes. A length
    // of 6 then removes the mode byte that was just written.
    r.resize(length);
    return r;
}

TEST(KeyModeCodec, ReplyIsAcceptedOnlyWhenItAnswersTheRead) {
    EXPECT_EQ(parseKeyModeReply(modeReply(0xBB, 0x10, 0, 3)), 3);
    // Stored as sent, even outside the four known modes.
    EXPECT_EQ(parseKeyModeReply(modeReply(0xBB, 0x10, 0, 7)), 7);
    // Seven bytes are the shortest usable reply, since the mode is byte 6.
    EXPECT_EQ(parseKeyModeReply(modeReply(0xBB, 0x10, 0, 2, 7)), 2);

    // Each of these three replies differs from the accepted one in a single byte: status, then
    // command, then direction.
    EXPECT_FALSE(parseKeyModeReply(modeReply(0xBB, 0x10, 1, 3)));
    EXPECT_FALSE(parseKeyModeReply(modeReply(0xBB, 0x11, 0, 3)));
    EXPECT_FALSE(parseKeyModeReply(modeReply(0xAA, 0x10, 0, 3)));
    // The mode byte itself must have arrived.
    EXPECT_FALSE(parseKeyModeReply(modeReply(0xBB, 0x10, 0, 3, 6)));
}

} // namespace
} // namespace pttkeys::protocol
