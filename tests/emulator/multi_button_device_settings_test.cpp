// SPDX-License-Identifier: GPL-3.0-or-later
#include "emulator/multi_button_device.h"

#include <gtest/gtest.h>

namespace pttkeys::emulator {
namespace {

// Output report: report id 4, then a frame 72 73 dir cmd payload...
Bytes report(std::uint8_t dir, std::uint8_t cmd, std::initializer_list<std::uint8_t> payload = {}) {
    // Not padded: a read without payload is just these five bytes, and the device has to accept
    // such short reports.
    Bytes r{4, 0x72, 0x73, dir, cmd};
    r.insert(r.end(), payload.begin(), payload.end());
    return r;
}

// Sends the frame twice, as the tool does for every write.
std::vector<Bytes> sendTwice(DeviceFirmware& device, const Bytes& out) {
    // Keeps the replies to both sends in order, so a test can tell whether the device answered the
    // pair once or twice.
    std::vector<Bytes> replies = device.receive(out);
    for (Bytes& r : device.receive(out))
        replies.push_back(std::move(r));
    return replies;
}

Bytes readOne(DeviceFirmware& device, std::uint8_t cmd) {
    std::vector<Bytes> replies = device.receive(report(0xBB, cmd));
    // EXPECT rather than ASSERT, because ASSERT returns without a value and would not compile in a
    // function that returns Bytes.
    EXPECT_EQ(replies.size(), 1u);
    return replies.empty() ? Bytes{} : replies.front();
}

TEST(MultiButtonDeviceSettings, AnswersEveryParameterRead) {
    MultiButtonConfig config;
    config.btAddress = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
    MultiButtonDevice device(config);
    // Changes a copy of the working settings and hands it back through setWorking, so the reads
    // are tested without relying on the write frames.
    MultiButtonSettings settings = device.working();
    settings.blePower = 7;
    settings.bleName = "Desk";
    settings.autoShutdownSeconds = 300;
    device.setWorking(settings);

    const Bytes address = readOne(device, 0x03);
    // Byte 5 is zero and the value starts at byte 6, which is why the single-value checks below
    // look at index 6.
    EXPECT_EQ(Bytes(address.begin() + 3, address.begin() + 12),
              (Bytes{0xBB, 0x03, 0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}));
    EXPECT_EQ(readOne(device, 0x1F)[6], 7);
    const Bytes name = readOne(device, 0x20);
    // The explicit length keeps the terminating zero in the comparison; a string built from the
    // bare literal would stop before it.
    EXPECT_EQ(std::string(name.begin() + 6, name.begin() + 11), std::string("Desk\0", 5));
    const Bytes shutdown = readOne(device, 0x1C);
    // 300 seconds is 0x012C, sent with the high byte first.
    EXPECT_EQ(shutdown[6], 0x01);
    EXPECT_EQ(shutdown[7], 0x2C);
}

// Key settings wait for the store to flash; the radio and power parameters
// and the language are stored by the device as they are written, so the
// restart that follows a name or power write keeps them.
TEST(MultiButtonDeviceSettings, ParametersAreStoredAsWrittenKeySettingsWaitForFlash) {
    MultiButtonDevice device;
    const MultiButtonSettings defaults = device.working();
    sendTwice(device, report(0xAA, 0x1F, {3}));
    sendTwice(device, report(0xAA, 0x20, {'N', 'e', 'w'}));
    sendTwice(device, report(0xAA, 0x1C, {0x01, 0x2C}));
    // Sent once, unlike its neighbours, so a single language write must be enough to reach flash.
    device.receive(report(0xAA, 0x09, {1, 0, 0}));
    // Button 2 is set to work mode 3, the value followed from here through working memory, flash
    // and the restarts.
    sendTwice(device, report(0xAA, 0x10, {2, 3}));
    sendTwice(device, report(0xAA, 0x17, {1, 2, 3}));

    EXPECT_EQ(device.flash().blePower, 3);
    EXPECT_EQ(device.flash().bleName, "New");
    EXPECT_EQ(device.flash().autoShutdownSeconds, 300);
    EXPECT_EQ(device.flash().language, 1);
    // Working memory already has the new mode while flash still has the default; this gap is what
    // the restart below makes visible.
    EXPECT_EQ(device.working().buttons[2].keyMode, 3);
    EXPECT_EQ(device.flash().buttons[2].keyMode, defaults.buttons[2].keyMode);

    // A restart without storing keeps the parameters and loses the rest.
    sendTwice(device, report(0xAA, 0xE1));
    EXPECT_EQ(readOne(device, 0x1F)[6], 3);
    const Bytes name = readOne(device, 0x20);
    EXPECT_EQ(std::string(name.begin() + 6, name.begin() + 10), std::string("New\0", 4));
    const Bytes shutdown = readOne(device, 0x1C);
    EXPECT_EQ(shutdown[6], 0x01);
    EXPECT_EQ(shutdown[7], 0x2C);
    EXPECT_EQ(device.working().language, 1);
    EXPECT_EQ(device.working().buttons[2].keyMode, defaults.buttons[2].keyMode);
    EXPECT_EQ(device.working().statusColours, defaults.statusColours);

    // The same mode write again, now with the store (0xB0) ahead of the restart (0xE1), so this
    // time it survives.
    sendTwice(device, report(0xAA, 0x10, {2, 3}));
    sendTwice(device, report(0xAA, 0xB0));
    sendTwice(device, report(0xAA, 0xE1));
    EXPECT_EQ(device.working().buttons[2].keyMode, 3);
}

TEST(MultiButtonDeviceSettings, FactoryResetRestoresDefaultsAndConfirmsEachPairOnce) {
    MultiButtonDevice device;
    const MultiButtonSettings defaults = device.working();
    // The changed name is in flash as well before the reset, so the reset has to restore both
    // copies and not just the working one.
    sendTwice(device, report(0xAA, 0x20, {'X'}));
    sendTwice(device, report(0xAA, 0xB0));

    // Two sends give one confirmation. The second round shows that this holds for each pair: a
    // device that confirmed only its first reset would return nothing here.
    for (int round = 0; round < 2; ++round) {
        const std::vector<Bytes> replies = sendTwice(device, report(0xAA, 0xB1));
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].size(), 64u);
        EXPECT_EQ(replies[0][3], 0xAA);
        EXPECT_EQ(replies[0][4], 0xB1);
        EXPECT_EQ(replies[0][5], 0);
    }
    EXPECT_EQ(device.working().bleName, defaults.bleName);
    EXPECT_EQ(device.flash().bleName, defaults.bleName);
}

TEST(MultiButtonDeviceSettings, ShutdownIgnoresEverythingUntilPoweredOn) {
    MultiButtonDevice device;
    // Written but not stored, so that the power cycle has something to lose.
    sendTwice(device, report(0xAA, 0x10, {0, 3}));
    sendTwice(device, report(0xAA, 0xE2));
    EXPECT_FALSE(device.isPoweredOn());
    // A device that is off gives no reply even to a read, so the result is empty rather than an
    // error frame.
    EXPECT_TRUE(device.receive(report(0xBB, 0x10)).empty());

    device.powerOn();
    // Switching on reloads flash, where the unsaved work mode never went.
    EXPECT_EQ(readOne(device, 0x10)[6], 1);
}

} // namespace
} // namespace pttkeys::emulator
