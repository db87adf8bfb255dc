// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/device_settings.h"
#include "protocol/language.h"

#include <chrono>
#include <gtest/gtest.h>

namespace pttkeys::protocol {
namespace {

using std::chrono::milliseconds;

// Builds an expected request: the given head, then zeros up to length. The head must not be longer
// than length, as the copy does not check.
Bytes frame(std::size_t length, std::initializer_list<std::uint8_t> head) {
    Bytes f(length, 0);
    std::copy(head.begin(), head.end(), f.begin());
    return f;
}

// Builds a device reply with the direction at byte 3, the command at 4, the status at 5 and data
// from byte 6. The defaults describe a full, successful answer to a read, so each test overrides
// only what it wants refused. At most 58 data bytes fit.
Bytes readReply(std::uint8_t cmd, std::initializer_list<std::uint8_t> data, std::size_t length = 64,
                std::uint8_t dir = 0xBB, std::uint8_t status = 0) {
    Bytes r(64, 0);
    r[0] = 4, r[3] = dir, r[4] = cmd, r[5] = status;
    std::copy(data.begin(), data.end(), r.begin() + 6);
    // Cutting comes after filling, so a short length also drops data: with length 11 only five of
    // six address bytes remain.
    r.resize(length);
    return r;
}

struct RequestCase {
    const char* name;
    Request request;
    Bytes frame;
    int sendCount;
    milliseconds replyTimeout;
};

TEST(DeviceSettingsCodec, RequestsAreByteExact) {
    // Byte 2 is the direction, 0xBB for reads and 0xAA for writes, and byte 3 the command.
    // Out-of-range values are clamped, not wrapped: power 11 becomes 10, and 70000 seconds-field
    // input becomes 0xFFFF. The auto-shutdown value goes high byte first, so 300 is 0x01, 0x2C.
    // Reads and the language setting are sent once, the other writes twice, and factory reset is
    // the only write here with a reply timeout.
    const RequestCase cases[] = {
        {"bt address read", readBtAddressRequest(), frame(64, {0x72, 0x73, 0xBB, 0x03}), 1,
         milliseconds(3000)},
        {"power read", readBlePowerRequest(), frame(64, {0x72, 0x73, 0xBB, 0x1F}), 1,
         milliseconds(3000)},
        {"name read", readBleNameRequest(), frame(64, {0x72, 0x73, 0xBB, 0x20}), 1,
         milliseconds(3000)},
        {"auto-shutdown read", readAutoShutdownRequest(), frame(64, {0x72, 0x73, 0xBB, 0x1C}), 1,
         milliseconds(3000)},
        {"power write", writeBlePowerRequest(7), frame(64, {0x72, 0x73, 0xAA, 0x1F, 0x07}), 2,
         milliseconds(0)},
        {"power above 10", writeBlePowerRequest(11), frame(64, {0x72, 0x73, 0xAA, 0x1F, 0x0A}), 2,
         milliseconds(0)},
        {"negative power", writeBlePowerRequest(-1), frame(64, {0x72, 0x73, 0xAA, 0x1F, 0x00}), 2,
         milliseconds(0)},
        {"auto-shutdown 300",
         writeAutoShutdownRequest(300),
         {0x72, 0x73, 0xAA, 0x1C, 0x01, 0x2C},
         2,
         milliseconds(0)},
        {"auto-shutdown above 65535",
         writeAutoShutdownRequest(70000),
         {0x72, 0x73, 0xAA, 0x1C, 0xFF, 0xFF},
         2,
         milliseconds(0)},
        {"negative auto-shutdown",
         writeAutoShutdownRequest(-5),
         {0x72, 0x73, 0xAA, 0x1C, 0x00, 0x00},
         2,
         milliseconds(0)},
        {"save to flash", saveSettingsRequest(), frame(64, {0x72, 0x73, 0xAA, 0xB0}), 2,
         milliseconds(0)},
        {"factory reset", factoryResetRequest(), {0x72, 0x73, 0xAA, 0xB1}, 2, milliseconds(3000)},
        {"restart", restartDeviceRequest(), {0x72, 0x73, 0xAA, 0xE1}, 2, milliseconds(0)},
        {"shutdown", shutdownDeviceRequest(), frame(64, {0x72, 0x73, 0xAA, 0xE2}), 2,
         milliseconds(0)},
        {"language chinese",
         settingLanguageRequest(DeviceLanguage::Chinese),
         {0x72, 0x73, 0xAA, 0x09, 0x01, 0x00, 0x00},
         1,
         milliseconds(0)},
        {"language english",
         settingLanguageRequest(DeviceLanguage::English),
         {0x72, 0x73, 0xAA, 0x09, 0x02, 0x00, 0x00},
         1,
         milliseconds(0)},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the length as well as the bytes. Some requests are padded to 64 and others end
        // with their last payload byte, so the two forms are not interchangeable here.
        EXPECT_EQ(c.request.frame, c.frame);
        EXPECT_EQ(c.request.sendCount, c.sendCount);
        EXPECT_EQ(c.request.replyTimeout, c.replyTimeout);
    }
}

TEST(DeviceSettingsCodec, BleNameFrameKeepsOnly29StorableCharacters) {
    struct Case {
        const char* name;
        std::u16string input;
        std::string sent;
    };
    // Characters 1 to 127 survive, and the limit of 29 applies after the others are dropped: the
    // leading CJK character in the long case uses up no place, so 26 letters and three digits
    // remain. Dropping leaves existing spaces alone, hence the two in "Caf  X". The NUL case
    // passes a length of 3 because the string would otherwise end at the NUL.
    const Case cases[] = {
        {"empty", u"", ""},
        {"plain", u"PTT-1", "PTT-1"},
        {"accented and CJK characters dropped without a gap", u"Caf\u00e9 \u6309\u952e X",
         "Caf  X"},
        {"128 and 255 are dropped", u"A\u0080B\u00ffC", "ABC"},
        {"NUL is dropped", std::u16string(u"A\0B", 3), "AB"},
        {"cut after the 29th surviving character", u"\u6309ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ012"},
        {"DEL (127) is kept", u"\u007f", "\x7f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name starts at byte 4 and the rest of the 64 bytes stay 0, which also ends the name.
        Bytes expected = frame(64, {0x72, 0x73, 0xAA, 0x20});
        std::copy(c.sent.begin(), c.sent.end(), expected.begin() + 4);
        const Request request = writeBleNameRequest(c.input);
        EXPECT_EQ(request.frame, expected);
        EXPECT_EQ(request.sendCount, 2);
    }
    // Exactly 29 characters fill bytes 4..32 and leave byte 33 at 0.
    const Request full = writeBleNameRequest(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012");
    // The 29th character sits at 4 + 28 = 32.
    EXPECT_EQ(full.frame[32], '2');
    EXPECT_EQ(full.frame[33], 0);
}

TEST(DeviceSettingsCodec, BtAddressReplyIsFormattedInUpperCase) {
    // Six address bytes at 6 to 11 make 12 the shortest valid reply, so 11 is refused. So are a
    // non-zero status and the reply to another command. Each byte takes two digits, so 0x0A
    // appears as 0A.
    EXPECT_EQ(parseBtAddressReply(readReply(0x03, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC})),
              "12:34:56:78:9A:BC");
    EXPECT_EQ(parseBtAddressReply(readReply(0x03, {0, 1, 2, 0xa, 0xb, 0xff}, 12)),
              "00:01:02:0A:0B:FF");
    EXPECT_FALSE(parseBtAddressReply(readReply(0x03, {1, 2, 3, 4, 5, 6}, 11)));
    EXPECT_FALSE(parseBtAddressReply(readReply(0x03, {1, 2, 3, 4, 5, 6}, 64, 0xBB, 1)));
    EXPECT_FALSE(parseBtAddressReply(readReply(0x1F, {1, 2, 3, 4, 5, 6})));
}

TEST(DeviceSettingsCodec, BlePowerReplyIsClamped) {
    // The value is the single byte 6, so a reply of 7 bytes is enough and one of 6 is not. 255
    // comes out as 10, which shows that the byte is read as unsigned before clamping.
    EXPECT_EQ(parseBlePowerReply(readReply(0x1F, {3}, 7)), 3);
    EXPECT_EQ(parseBlePowerReply(readReply(0x1F, {12})), 10);
    EXPECT_EQ(parseBlePowerReply(readReply(0x1F, {255})), 10);
    EXPECT_FALSE(parseBlePowerReply(readReply(0x1F, {3}, 6)));
    EXPECT_FALSE(parseBlePowerReply(readReply(0x1F, {3}, 64, 0xAA)));
}

TEST(DeviceSettingsCodec, BleNameReplyStopsAtZeroOrAByteAbove127) {
    // A 0 byte as the first data byte is a valid empty name, which differs from the missing result
    // of a refused or too short reply further down.
    EXPECT_EQ(parseBleNameReply(readReply(0x20, {'P', 'T', 'T', 0, 'X'})), "PTT");
    EXPECT_EQ(parseBleNameReply(readReply(0x20, {'A', 'B', 0x80, 'C'})), "AB");
    EXPECT_EQ(parseBleNameReply(readReply(0x20, {'A', 0x7F, 0xFF, 'C'})), "A\x7f");
    EXPECT_EQ(parseBleNameReply(readReply(0x20, {0})), "");
    // Runs to the end of what arrived when no terminator came.
    EXPECT_EQ(parseBleNameReply(readReply(0x20, {'a', 'b', 'c'}, 8)), "ab");
    Bytes longName = readReply(0x20, {});
    // Fills all 64 - 6 = 58 data bytes, so that neither a 0 nor a high byte stops the reading.
    std::fill(longName.begin() + 6, longName.end(), 'z');
    EXPECT_EQ(parseBleNameReply(longName), std::string(58, 'z'));
    EXPECT_FALSE(parseBleNameReply(readReply(0x20, {'A'}, 6)));
    EXPECT_FALSE(parseBleNameReply(readReply(0x20, {'A'}, 64, 0xBB, 2)));
}

// A name that goes on past a byte above 127 is cut where it was read; one
// that ends at a 0 byte or with the reply is whole.
TEST(DeviceSettingsCodec, BleNameReplyTellsWhenTheNameWasCut) {
    // Whichever comes first decides: 0x80 before any 0 byte means cut, while the 0xE9 after the 0
    // in the third check is no longer part of the name.
    EXPECT_TRUE(isBleNameReplyCut(readReply(0x20, {'A', 'B', 0x80, 'C'})));
    EXPECT_TRUE(isBleNameReplyCut(readReply(0x20, {0xE9})));
    EXPECT_FALSE(isBleNameReplyCut(readReply(0x20, {'P', 'T', 'T', 0, 0xE9})));
    EXPECT_FALSE(isBleNameReplyCut(readReply(0x20, {'a', 'b', 'c'}, 8)));
    EXPECT_FALSE(isBleNameReplyCut(readReply(0x20, {0xE9}, 64, 0xBB, 2))) << "a refused reply";
}

TEST(DeviceSettingsCodec, AutoShutdownReplyIsBigEndian) {
    // 0x01 * 256 + 0x2C = 300. Both bytes, 6 and 7, must have arrived, so 8 is the shortest length
    // and 7 is refused instead of being read as half a value.
    EXPECT_EQ(parseAutoShutdownReply(readReply(0x1C, {0x01, 0x2C}, 8)), 300);
    EXPECT_EQ(parseAutoShutdownReply(readReply(0x1C, {0xFF, 0xFF})), 65535);
    EXPECT_FALSE(parseAutoShutdownReply(readReply(0x1C, {0x01, 0x2C}, 7)));
    EXPECT_FALSE(parseAutoShutdownReply(readReply(0x1D, {0x01, 0x2C})));
}

TEST(DeviceSettingsCodec, FactoryResetIsConfirmedOnlyByTheWriteDirection) {
    EXPECT_TRUE(isFactoryResetConfirmed(readReply(0xB1, {}, 64, 0xAA)));
    // The confirmation carries no data, so it may end right after the status at byte 5. With 5
    // bytes the status is missing and success cannot be told from failure.
    EXPECT_TRUE(isFactoryResetConfirmed(readReply(0xB1, {}, 6, 0xAA)));
    EXPECT_FALSE(isFactoryResetConfirmed(readReply(0xB1, {}, 64, 0xBB)));
    EXPECT_FALSE(isFactoryResetConfirmed(readReply(0xB1, {}, 64, 0xAA, 1)));
    EXPECT_FALSE(isFactoryResetConfirmed(readReply(0xB0, {}, 64, 0xAA)));
    EXPECT_FALSE(isFactoryResetConfirmed(readReply(0xB1, {}, 5, 0xAA)));
}

} // namespace
} // namespace pttkeys::protocol
