// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/commands.h"
#include "protocol/frame_description.h"

#include <gtest/gtest.h>

namespace pttkeys::protocol {
namespace {

TEST(FrameDescription, NamesTheCommandButtonAndValues) {
    // Multi-byte values are read high byte first: 0x00, 0x01, 0x02, 0x03 is 65536 + 512 + 3 =
    // 66051. The button is at byte 4 and its values follow, but the Bluetooth status colour has no
    // button, so its three colour bytes begin at byte 4. Code 0x01 names two commands, told apart
    // by the direction. An unknown code is still printed, while two bytes hold neither direction
    // nor code.
    struct Case {
        Bytes frame;
        const char* text;
    } cases[] = {
        {{0x72, 0x73, 0xAA, 0x10, 0x00, 0x02}, "0x10 key mode write, button 0, mode 2"},
        {{0x72, 0x73, 0xBB, 0x10, 0x03}, "0x10 key mode read, button 3"},
        {{0x72, 0x73, 0xAA, 0x11, 0x01, 0x00, 0x01, 0x02, 0x03},
         "0x11 loop interval write, button 1, interval 66051"},
        {{0x72, 0x73, 0xAA, 0x15, 0x02, 0xFF, 0x80, 0x00},
         "0x15 lighting colour write, button 2, colour #FF8000"},
        {{0x72, 0x73, 0xAA, 0x17, 0x00, 0x10, 0x20},
         "0x17 Bluetooth status colour write, colour #001020"},
        // The legacy get counts buttons from 1; the trace shows the index.
        {{0x72, 0x73, 0xAA, 0x01, 0x02, 0x00, 0x01}, "0x01 legacy get, button 1"},
        {{0x72, 0x73, 0xBB, 0x01}, "0x01 key count read"},
        {{0x72, 0x73, 0xAA, 0xB0}, "0xB0 store to flash"},
        {{0x72, 0x73, 0xAA, 0x7E}, "0x7E unknown command"},
        {{0x72, 0x73}, "short frame"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describeRequest(c.frame), c.text);
}

TEST(FrameDescription, RepliesAreNamedAfterTheirRequest) {
    // A reply has one byte in front of 0x72, 0x73, which moves direction, command and status to
    // bytes 3, 4 and 5. The first data byte, here 2, is shown as d0.
    const Bytes good{0x04, 0x72, 0x73, 0xBB, 0x10, 0x00, 0x02};
    EXPECT_EQ(describeReply(kDirRead, 0x10, good), "0x10 key mode read reply, status 0, d0 2");
    // The text is named after the request that was sent, 0x10, and adds the code actually answered
    // when that differs. This reply ends at its status, so no d0 is printed.
    const Bytes wrong{0x04, 0x72, 0x73, 0xBB, 0x11, 0x01};
    EXPECT_EQ(describeReply(kDirRead, 0x10, wrong),
              "0x10 key mode read reply, answers 0x11, status 1");
    // Too short to hold a command or status, so the length is reported and nothing is read past
    // the end.
    EXPECT_EQ(describeReply(kDirRead, 0x10, Bytes{0x04, 0x72}),
              "0x10 key mode read reply, short (2 bytes)");
}

// The lookup takes the direction together with the code, since reads and writes can share a code,
// as readKeyCount and legacyGet do with 0x01. The list is written out by hand, so a new command is
// covered only once it is added here. A failure prints both numbers of the pair that has no name.
TEST(FrameDescription, EveryIndexedCommandHasAName) {
    // Each (direction, code) pair of the index resolves to one non-empty name.
    for (const Command& command : {commands::readKeyCount,        commands::legacyGet,
                                   commands::readMacroLen,        commands::legacyDownload,
                                   commands::readBtAddress,       commands::settingLanguage,
                                   commands::readKeyMode,         commands::writeKeyMode,
                                   commands::writeKeyModeFor,     commands::writeMacroLoopInterval,
                                   commands::writeMacroLoopCount, commands::readMacroData,
                                   commands::writeMacroData,      commands::writeMacroDataCompact,
                                   commands::readRgbMode,         commands::writeRgbMode,
                                   commands::getRgbSetting,       commands::sendRgbSetting,
                                   commands::readRgbDelay,        commands::writeRgbDelay,
                                   commands::writeBtRgb,          commands::writeUsbRgb,
                                   commands::writeChargingRgb,    commands::writeFullChargeRgb,
                                   commands::readRgbBrightness,   commands::writeRgbBrightness,
                                   commands::readAutoShutdown,    commands::writeAutoShutdown,
                                   commands::readBlePower,        commands::writeBlePower,
                                   commands::readBleName,         commands::writeBleName,
                                   commands::saveSettings,        commands::factoryReset,
                                   commands::restartDevice,       commands::shutdownDevice})
        EXPECT_FALSE(commandName(command.direction, command.code).empty())
            << int(command.direction) << " " << int(command.code);
}

} // namespace
} // namespace pttkeys::protocol
