// SPDX-License-Identifier: GPL-3.0-or-later
#include "emulator/multi_button_device.h"
#include "firmware_exchange.h"
#include "protocol/device_settings.h"
#include "protocol/key_lighting.h"
#include "protocol/system_rgb_config.h"

#include <gtest/gtest.h>

namespace pttkeys::emulator {
namespace {

namespace p = pttkeys::protocol;

// Sends a read and parses its first reply. Without a reply it returns a default-constructed value
// of the parser's own return type; decltype does not evaluate its operand, so the parser never
// runs on the empty Bytes.
template <typename Parse>
auto readBack(DeviceFirmware& device, const p::Request& request, Parse parse) {
    const auto reply = exchange(device, request);
    return reply ? parse(*reply) : decltype(parse(Bytes{})){};
}

TEST(MultiButtonDeviceLighting, EachButtonKeepsItsOwnLight) {
    MultiButtonDevice device;
    // Taken before any write, so that it can show that the writes to button 1 leave button 0 as it
    // was.
    const KeyLighting untouched = device.working().buttons[0].lighting;
    exchange(device, p::writeRgbModeRequest(1, 12));
    exchange(device, p::sendRgbSettingRequest(1, {0xFF, 0x80, 0x00}));
    exchange(device, p::writeRgbBrightnessRequest(1, 3));
    // 500 is 0x01F4 and needs two bytes; if the high byte were lost, the delay would read back as
    // 244.
    exchange(device, p::writeRgbDelayRequest(1, 500));

    EXPECT_EQ(readBack(device, p::readRgbModeRequest(1), p::parseRgbModeReply), 12);
    EXPECT_EQ(readBack(device, p::getRgbSettingRequest(1), p::parseRgbSettingReply),
              (p::RgbBytes{0xFF, 0x80, 0x00}));
    EXPECT_EQ(readBack(device, p::readRgbBrightnessRequest(1), p::parseRgbBrightnessReply), 3);
    EXPECT_EQ(readBack(device, p::readRgbDelayRequest(1), p::parseRgbDelayReply), 500);
    EXPECT_EQ(device.working().buttons[0].lighting, untouched);
    EXPECT_EQ(readBack(device, p::readRgbDelayRequest(0), p::parseRgbDelayReply),
              untouched.delayMs);
}

TEST(MultiButtonDeviceLighting, ReadsOfAMissingButtonFail) {
    MultiButtonDevice device;
    EXPECT_FALSE(readBack(device, p::readRgbModeRequest(6), p::parseRgbModeReply));
    EXPECT_FALSE(readBack(device, p::getRgbSettingRequest(6), p::parseRgbSettingReply));
    exchange(device, p::writeRgbModeRequest(6, 2)); // ignored, no crash
}

// Each setFaults call passes a fresh struct that names a single fault, so every expectation is
// tied to one kind of failure.
TEST(MultiButtonDeviceLighting, FaultsReachTheLightingReplies) {
    MultiButtonDevice device;
    device.setFaults({.badStatus = true});
    EXPECT_FALSE(readBack(device, p::readRgbModeRequest(0), p::parseRgbModeReply));
    device.setFaults({.shortReplies = true});
    EXPECT_FALSE(readBack(device, p::readRgbBrightnessRequest(0), p::parseRgbBrightnessReply));
    // With a silent device exchange itself comes back empty, so no parser is involved.
    device.setFaults({.silent = true});
    EXPECT_FALSE(exchange(device, p::getRgbSettingRequest(0)));
}

TEST(MultiButtonDeviceLighting, StatusColoursAreStoredAndKeptInFlash) {
    MultiButtonDevice device;
    // Only two of the four colours are set; the other two keep the config's default, which the
    // expected array shows as green.
    p::SystemRgbConfig config;
    config.chargingRgb = 0xFFFFFF;
    config.btRgb = 0x123456;
    for (const p::Request& r : p::writeAllSystemRgbRequests(config))
        exchange(device, r);
    exchange(device, p::saveSettingsRequest());

    // The stored order is not the order of assignment: btRgb lands at index 0 and chargingRgb at
    // index 2. The top byte of the number is red, so 0x123456 becomes 0x12, 0x34, 0x56.
    const std::array<Rgb, 4> expected{Rgb{0x12, 0x34, 0x56}, Rgb{0x00, 0xFF, 0x00},
                                      Rgb{0xFF, 0xFF, 0xFF}, Rgb{0x00, 0xFF, 0x00}};
    EXPECT_EQ(device.working().statusColours, expected);
    EXPECT_EQ(device.flash().statusColours, expected);
}

} // namespace
} // namespace pttkeys::emulator
