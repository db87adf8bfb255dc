// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/connected_device.h"
#include "support/emulated_controller.h"
#include "support/hex_bytes.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;
using Commands = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

namespace {

// Output reports as they go over the wire: report id 4, the frame, zeros to
// the full report.
std::vector<std::uint8_t> onWire(const char* frame) {
    // The report id byte 04 goes in front and the length is 65, so a six-byte frame is followed by
    // 58 zeros. Comparing against this checks the padding as well as the frame.
    return hexBytes(std::string("04 ") + frame, 65);
}

// The initialiser may use rig because it belongs to the base, which is constructed first. The
// reference leads into this device's own controller, so it is valid only as long as the device is.
struct Connected : ConnectedDevice {
    KeyLighting& lighting = rig->keyLighting();
    // Changes one button inside a copy of the working settings and hands the whole copy back, so
    // the other buttons keep what they had. The controller does not learn of the change until it
    // reads the device.
    void setLight(int button, const emulator::KeyLighting& light) {
        auto settings = firmware->working();
        settings.buttons[static_cast<std::size_t>(button)].lighting = light;
        firmware->setWorking(settings);
    }
};

} // namespace

TEST(KeyLightingTab, ReadsTheKeyModeThenTheFourLightValuesInOrder) {
    Connected device;
    device.rig->switchKey(3);
    ASSERT_TRUE(device.rig.waitIdle());
    device.setLight(3, {.mode = 7, .colour = {0x33, 0x66, 0x99}, .brightness = 8, .delayMs = 40});
    // Frames from the key switch would otherwise stand at the head of the list compared below.
    device.firmware->clearReceived();
    LogCapture log;

    device.rig->changeTab(static_cast<int>(Tab::rgbSettings));
    ASSERT_TRUE(device.rig.waitIdle());
    // 0x10 is the key mode, then come light mode 0x14, colour 0x15, brightness 0x1B and delay
    // 0x16. Brightness goes before delay although its command number is higher, so sorting the
    // commands by number would break this order.
    EXPECT_EQ(EmulatedController::commands(*device.firmware),
              (Commands{{0xBB, 0x10}, {0xBB, 0x14}, {0xBB, 0x15}, {0xBB, 0x1B}, {0xBB, 0x16}}));
    // Bytes 0 and 1 of a frame are 72 73, bytes 2 and 3 the command pair, and byte 4 the button.
    for (const auto& frame : device.firmware->receivedFrames())
        EXPECT_EQ(frame[4], 3) << "the button index goes out from 0, unchanged";
    EXPECT_EQ(device.lighting.rgbMode(), 7);
    // Colour channels are kept as fractions, so 0x33 (51 of 255) is 0.2 and has to come back as
    // the same byte after the conversion both ways.
    EXPECT_EQ(device.lighting.rgbColor().toBytes(), (protocol::RgbBytes{0x33, 0x66, 0x99}));
    // The device holds three colour bytes and no alpha, so a colour that was read has to come out
    // opaque.
    EXPECT_EQ(device.lighting.rgbColor().alpha, 1.0);
    EXPECT_EQ(device.lighting.rgbBrightness(), 8);
    EXPECT_EQ(device.lighting.rgbDelay(), 40);
    EXPECT_TRUE(log.contains(QStringLiteral("0x16r: val=40")));

    // The other tabs read the key mode only.
    device.firmware->clearReceived();
    device.rig->changeTab(static_cast<int>(Tab::systemRgb));
    ASSERT_TRUE(device.rig.waitIdle());
    EXPECT_EQ(EmulatedController::commands(*device.firmware), (Commands{{0xBB, 0x10}}));
}

// Reading and setting treat a delay of 0 differently: a read keeps the 0, while setRgbDelay(0)
// keeps 1. Brightness has the same limits both ways, so 0 becomes 1 and 11 becomes 10.
TEST(KeyLightingRead, DeviceValuesAreKeptAsTheControlsNeedThem) {
    struct Case {
        std::uint8_t mode, brightness;
        std::uint16_t delay;
        int storedMode, storedBrightness, storedDelay;
    } cases[] = {
        // A mode above the known effects is kept as it came; the brightness
        // is kept in 1..10; a delay of 0 is kept (shown as 0 ms).
        {9, 0, 0, 9, 1, 0},
        {200, 11, 65535, 200, 10, 65535},
        {4, 10, 1, 4, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A new device for each case starts from the defaults, so a value left by the case before
        // cannot pass for one that was read.
        Connected device;
        device.setLight(
            0,
            {.mode = c.mode, .colour = {0, 0, 0}, .brightness = c.brightness, .delayMs = c.delay});
        device.rig.run(device.lighting.readForButton());
        EXPECT_EQ(device.lighting.rgbMode(), c.storedMode);
        EXPECT_EQ(device.lighting.rgbBrightness(), c.storedBrightness);
        EXPECT_EQ(device.lighting.rgbDelay(), c.storedDelay);
    }
}

TEST(KeyLightingRead, BadRepliesKeepTheValuesAndAreLogged) {
    const emulator::Faults faults[] = {
        {.badStatus = true}, {.wrongCommand = true}, {.shortReplies = true}, {.garbage = true}};
    for (const emulator::Faults& fault : faults) {
        Connected device;
        device.setLight(0, {.mode = 2, .colour = {1, 2, 3}, .brightness = 3, .delayMs = 77});
        // Mode and delay are edited, colour and brightness are left alone. After a bad reply the
        // edits must still show, and the untouched values must stay at their defaults: brightness
        // 5, although the device holds 3.
        device.lighting.setRgbMode(6);
        device.lighting.setRgbDelay(123);
        device.firmware->setFaults(fault);
        LogCapture log;
        device.rig.run(device.lighting.readForButton());
        EXPECT_EQ(device.lighting.rgbMode(), 6);
        EXPECT_EQ(device.lighting.rgbColor(), RgbColor{});
        EXPECT_EQ(device.lighting.rgbBrightness(), 5);
        EXPECT_EQ(device.lighting.rgbDelay(), 123);
        // Either the reply was judged ("ok=false len=...") or the exchange
        // itself failed; the speed read says so in both cases.
        EXPECT_TRUE(log.anyStartsWith(QStringLiteral("0x16r: ")));
    }
}

TEST(KeyLightingRead, TakesTheButtonWhenAsked) {
    Connected device;
    device.setLight(1, {.mode = 3, .colour = {0, 0, 0}, .brightness = 2, .delayMs = 9});
    device.rig->currentButton.set(1);
    // The task is held rather than run to its end, so the screen can move to button 4 before the
    // reply is taken in. The button passed here decides where the reply goes, not the one shown
    // when it arrives.
    auto read = device.lighting.readRgbMode(1);
    device.rig->currentButton.set(4);
    EXPECT_TRUE(device.rig.run(std::move(read)));
    EXPECT_EQ(device.firmware->receivedFrames().at(0)[4], 1);
    // The reply lands on button 1; the screen shows button 4's own value.
    EXPECT_EQ(device.lighting.deviceFor(1).mode, 3);
    // rgbMode() follows the current button, so it has to agree with shownFor(4) and not with the
    // mode 3 that has just arrived for button 1.
    EXPECT_EQ(device.lighting.rgbMode(), device.lighting.shownFor(4).mode);
}

// The four values, the store, then the four values read back.
TEST(KeyLightingSave, WritesTheFourValuesThenStoresToFlash) {
    Connected device;
    device.rig->currentButton.set(1);
    // Only the colour is edited. The save still sends all four values, the others with their
    // defaults: mode 0, brightness 5 and delay 500.
    device.lighting.setRgbColor({1.0, 0.0, 0.0, 1.0});
    EXPECT_TRUE(device.rig.run(device.lighting.saveRgbSettings()));
    // The store command 0xB0 goes out twice, and only after the four writes, since it puts into
    // flash what the device holds by then.
    EXPECT_EQ(EmulatedController::commands(*device.firmware), (Commands{{0xAA, 0x14},
                                                                        {0xAA, 0x15},
                                                                        {0xAA, 0x1B},
                                                                        {0xAA, 0x16},
                                                                        {0xAA, 0xB0},
                                                                        {0xAA, 0xB0},
                                                                        {0xBB, 0x14},
                                                                        {0xBB, 0x15},
                                                                        {0xBB, 0x1B},
                                                                        {0xBB, 0x16}}));
    const auto sent = device.firmware->received();
    // An assertion that ends the test here, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(sent[0], onWire("72 73 AA 14 01 00"));
    EXPECT_EQ(sent[1], onWire("72 73 AA 15 01 FF 00 00"));
    EXPECT_EQ(sent[2], onWire("72 73 AA 1B 01 05"));
    // The delay goes out high byte first: 500 is 0x01F4, that is 1 * 256 + 244.
    EXPECT_EQ(sent[3], onWire("72 73 AA 16 01 01 F4")) << "the default 500 ms";
    // Looks at the flash and not at the working settings, since the writes alone would already
    // change the latter.
    const emulator::KeyLighting stored = device.firmware->flash().buttons[1].lighting;
    EXPECT_EQ(stored.colour, (emulator::Rgb{0xFF, 0x00, 0x00}));
    EXPECT_EQ(stored.delayMs, 500);
}

// The limits apply at two points. Brightness is limited when read, so 0 goes back as 01 and 200 as
// 0A (10). The delay is kept as read and limited when written, so 0 goes back as 00 01, while
// 0x1234 passes unchanged as 12 34.
TEST(KeyLightingSave, SendsWhatWasReadBackUnchanged) {
    struct Case {
        emulator::KeyLighting read;
        const char* modeFrame;
        const char* colourFrame;
        const char* brightnessFrame;
        const char* delayFrame;
    } cases[] = {
        // A delay of 0 goes out as 1; an unknown mode goes back as it came.
        {{.mode = 9, .colour = {0, 0x80, 0xFF}, .brightness = 0, .delayMs = 0},
         "72 73 AA 14 00 09",
         "72 73 AA 15 00 00 80 FF",
         "72 73 AA 1B 00 01",
         "72 73 AA 16 00 00 01"},
        {{.mode = 8, .colour = {1, 2, 3}, .brightness = 200, .delayMs = 0x1234},
         "72 73 AA 14 00 08",
         "72 73 AA 15 00 01 02 03",
         "72 73 AA 1B 00 0A",
         "72 73 AA 16 00 12 34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modeFrame);
        Connected device;
        device.setLight(0, c.read);
        device.rig.run(device.lighting.readForButton());
        // Drops the frames of the read, so that index 0 below is the first write.
        device.firmware->clearReceived();
        EXPECT_TRUE(device.rig.run(device.lighting.saveRgbSettings()));
        const auto sent = device.firmware->received();
        ASSERT_GE(sent.size(), 4u);
        EXPECT_EQ(sent[0], onWire(c.modeFrame));
        EXPECT_EQ(sent[1], onWire(c.colourFrame));
        EXPECT_EQ(sent[2], onWire(c.brightnessFrame));
        EXPECT_EQ(sent[3], onWire(c.delayFrame));
    }
}

TEST(KeyLightingSave, FailsWithoutStoringWhenAWriteFails) {
    Connected device;
    device.firmware->setFaults({.failWrites = true});
    LogCapture log;
    // The mode is the first value written, so its failure has to end the sequence before the
    // colour write and before the store. Storing after a failed write would put a half-updated
    // light into flash.
    EXPECT_FALSE(device.rig.run(device.lighting.saveRgbSettings()));
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("0x14w: ")));
    EXPECT_FALSE(log.anyStartsWith(QStringLiteral("0x15w")));
    EXPECT_FALSE(log.contains(QStringLiteral("0xB0: saving...")));

    EmulatedController noDevice;
    EXPECT_FALSE(noDevice.run(noDevice->keyLighting().saveRgbSettings()));
}

// A queued write sends the value its button showed when it was asked for: an
// edit made on another button meanwhile never reaches this one.
TEST(KeyLightingWrite, TakesTheButtonAndItsValueWhenAsked) {
    Connected device;
    // A slow read ahead in the queue keeps the write waiting for its turn.
    device.rig.backend().setLatency(std::chrono::milliseconds(200));
    auto ahead = device.lighting.readRgbDelay(0);
    device.rig->currentButton.set(2);
    device.lighting.setRgbBrightness(3);
    // The value is an argument, taken here while button 2 is shown with brightness 3. Looking it
    // up when the write gets its turn would find button 0 and its 7.
    auto write = device.lighting.writeRgbBrightness(2, device.lighting.rgbBrightness());
    device.rig->currentButton.set(0);
    device.lighting.setRgbBrightness(7);
    EXPECT_TRUE(device.rig.run(std::move(write)));
    EXPECT_TRUE(device.rig.run(std::move(ahead)));
    // Index 0 is the read that was queued ahead. The write comes second and carries button 02 and
    // value 03.
    EXPECT_EQ(device.firmware->received().at(1), onWire("72 73 AA 1B 02 03"));
    EXPECT_EQ(device.lighting.shownFor(0).brightness, 7) << "button 0 keeps its edit";
}

TEST(KeyLightingSetters, KeepTheirRanges) {
    // No device is connected: the setters limit and keep the edit in the controller alone.
    EmulatedController rig;
    KeyLighting& lighting = rig->keyLighting();
    const std::pair<int, int> brightness[] = {{-3, 1}, {0, 1}, {1, 1}, {10, 10}, {11, 10}};
    for (auto [given, kept] : brightness) {
        lighting.setRgbBrightness(given);
        EXPECT_EQ(lighting.rgbBrightness(), kept) << given;
    }
    // The delay has to fit two bytes on the wire. Cutting 70000 down to 16 bits would give 4464,
    // so it is held at 65535 instead.
    const std::pair<int, int> delay[] = {
        {-1, 1}, {0, 1}, {255, 255}, {65535, 65535}, {70000, 65535}};
    for (auto [given, kept] : delay) {
        lighting.setRgbDelay(given);
        EXPECT_EQ(lighting.rgbDelay(), kept) << given;
    }
    // The mode is not limited to the nine named effects, so an unknown one reported by a device
    // can be kept and sent back.
    lighting.setRgbMode(42);
    EXPECT_EQ(lighting.rgbMode(), 42);
    EXPECT_EQ(KeyLighting::rgbModeNames().size(), 9);
}
