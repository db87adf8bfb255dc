// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/key_lighting.h"
#include "protocol/system_rgb_config.h"
#include "support/hex_bytes.h"

#include <gtest/gtest.h>

namespace pttkeys::protocol {
namespace {

TEST(LightingCodec, RequestsAreExactlyAsLongAsTheirPayload) {
    // The expected frame is hex text that hexBytes turns into bytes. No length is given for it, so
    // any zero fill in the request would make the comparison fail.
    struct Case {
        const char* name;
        Request request;
        const char* frame;
    };
    // Brightness is kept in 1 to 10 and delay in 1 to 65535 when written, so 0 goes out as 1, 11
    // as 0A and 70000 as FF FF. The mode is not limited in this way: 12 goes out as 0C. Delays are
    // sent high byte first, 500 being 01 F4. The four system colours carry no button byte, so
    // their red value is already byte 4.
    const Case cases[] = {
        {"mode read", readRgbModeRequest(1), "72 73 BB 14 01"},
        {"colour read", getRgbSettingRequest(2), "72 73 BB 15 02"},
        {"delay read", readRgbDelayRequest(0), "72 73 BB 16 00"},
        {"brightness read", readRgbBrightnessRequest(5), "72 73 BB 1B 05"},
        {"a mode above 8 goes out as stored", writeRgbModeRequest(0, 12), "72 73 AA 14 00 0C"},
        {"pure red for the second button", sendRgbSettingRequest(1, {0xFF, 0, 0}),
         "72 73 AA 15 01 FF 00 00"},
        {"brightness 0", writeRgbBrightnessRequest(0, 0), "72 73 AA 1B 00 01"},
        {"brightness 11", writeRgbBrightnessRequest(0, 11), "72 73 AA 1B 00 0A"},
        {"delay 0", writeRgbDelayRequest(0, 0), "72 73 AA 16 00 00 01"},
        {"default delay", writeRgbDelayRequest(3, 500), "72 73 AA 16 03 01 F4"},
        {"largest delay", writeRgbDelayRequest(0, 70000), "72 73 AA 16 00 FF FF"},
        {"Bluetooth colour", writeBtRgbRequest(0x0000FF), "72 73 AA 17 00 00 FF"},
        {"USB colour", writeUsbRgbRequest(0x00FF00), "72 73 AA 18 00 FF 00"},
        {"charging colour", writeChargingRgbRequest(0xFF0000), "72 73 AA 19 FF 00 00"},
        {"full charge colour", writeFullChargeRgbRequest(0x123456), "72 73 AA 1A 12 34 56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.request.frame, hexBytes(c.frame));
        EXPECT_EQ(c.request.sendCount, 1);
    }
    EXPECT_EQ(readRgbModeRequest(0).replyTimeout, std::chrono::milliseconds(3000));
    EXPECT_EQ(getRgbSettingRequest(0).replyTimeout, std::chrono::milliseconds(5000));
    EXPECT_FALSE(sendRgbSettingRequest(0, {}).expectsReply());
    EXPECT_FALSE(writeBtRgbRequest(0).expectsReply());
}

Bytes lightReply(std::uint8_t cmd, std::initializer_list<std::uint8_t> data, std::size_t length,
                 std::uint8_t status = 0) {
    Bytes r{4, 0x72, 0x73, 0xBB, cmd, status};
    r.insert(r.end(), data);
    // The length both pads and cuts, so a test can ask for a reply one byte too short without
    // changing its data list.
    r.resize(length, 0);
    return r;
}

TEST(LightingCodec, RepliesNeedTheirLengthAndAreDecoded) {
    EXPECT_EQ(parseRgbModeReply(lightReply(0x14, {9}, 8)), 9);
    // The mode at byte 6 is present in these seven bytes, yet the parser asks for eight. Checking
    // only for the mode byte would accept this reply.
    EXPECT_FALSE(parseRgbModeReply(lightReply(0x14, {9}, 7)));
    EXPECT_FALSE(parseRgbModeReply(lightReply(0x14, {9}, 64, 1)));
    EXPECT_FALSE(parseRgbModeReply(lightReply(0x15, {9}, 64)));

    // Three colour bytes occupy bytes 6 to 8, so nine bytes are needed; one fewer loses the blue
    // value.
    EXPECT_EQ(parseRgbSettingReply(lightReply(0x15, {0x33, 0x66, 0x99}, 9)),
              (RgbBytes{0x33, 0x66, 0x99}));
    EXPECT_FALSE(parseRgbSettingReply(lightReply(0x15, {0x33, 0x66, 0x99}, 8)));

    // Brightness is limited on reading as well as on writing: 0 becomes 1 and 200 becomes 10. The
    // delay below is not, so a stored 0 is returned as 0 although a write would send 1.
    EXPECT_EQ(parseRgbBrightnessReply(lightReply(0x1B, {0}, 8)), 1);
    EXPECT_EQ(parseRgbBrightnessReply(lightReply(0x1B, {200}, 8)), 10);
    EXPECT_EQ(parseRgbBrightnessReply(lightReply(0x1B, {7}, 64)), 7);

    EXPECT_EQ(parseRgbDelayReply(lightReply(0x16, {0, 0}, 8)), 0); // shown as read
    EXPECT_EQ(parseRgbDelayReply(lightReply(0x16, {0x01, 0xF4}, 64)), 500);
    // Seven bytes cut the delay after its high byte; accepting the reply would turn 500 into
    // another value.
    EXPECT_FALSE(parseRgbDelayReply(lightReply(0x16, {0x01, 0xF4}, 7)));
}

TEST(LightingCodec, ColourComponentsRoundHalfAwayFromZero) {
    // Half of 255 is 127.5, which rounds up to 128, or 0x80. Truncation would give 0x7F.
    EXPECT_EQ(colourComponentToByte(0.5), 0x80);
    EXPECT_EQ(colourComponentToByte(1.0), 0xFF);
    EXPECT_EQ(colourComponentToByte(0.0), 0x00);
    EXPECT_EQ(colourComponentToByte(0.2), 51);
    EXPECT_DOUBLE_EQ(colourByteToComponent(0xFF), 1.0);
    EXPECT_DOUBLE_EQ(colourByteToComponent(51), 0.2);
    // Every byte must survive the trip to a component and back. The counter is an int because an
    // eight-bit one would wrap from 255 to 0 and the loop would not end.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(colourComponentToByte(colourByteToComponent(static_cast<std::uint8_t>(b))), b);
}

TEST(SystemRgbConfig, DefaultsGoOutInOrder) {
    const std::array<Request, 4> all = writeAllSystemRgbRequests(SystemRgbConfig{});
    // The order is Bluetooth, USB, charging, full charge, which is also the order of the commands
    // 17 to 1A. The loop compares by position, so this list and the returned array have to stay in
    // step.
    const char* expected[] = {"72 73 AA 17 00 00 FF", "72 73 AA 18 00 FF 00",
                              "72 73 AA 19 FF 00 00", "72 73 AA 1A 00 FF 00"};
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i].frame, hexBytes(expected[i])) << i;

    // The top byte of the packed colour is dropped, so FF ABCDEF gives only AB CD EF. packRgb
    // likewise leaves that byte 0.
    EXPECT_EQ(SystemRgbConfig::toBytes(0xFFABCDEF),
              (std::array<std::uint8_t, 3>{0xAB, 0xCD, 0xEF}));
    EXPECT_EQ(packRgb(0xFF, 0xFF, 0xFF), 0xFFFFFFu);
    // Colours are written to JSON as decimal numbers: 65280 is 0x00FF00 and 16711680 is 0xFF0000.
    EXPECT_EQ(SystemRgbConfig{}.toJson(),
              R"({"btRgb":255,"usbRgb":65280,"chargingRgb":16711680,"fullChargeRgb":65280})");
}

} // namespace
} // namespace pttkeys::protocol
