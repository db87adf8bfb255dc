// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/quick_presets.h"
#include "protocol/quick_presets.h"
#include "support/connected_device.h"
#include "support/emulated_controller.h"
#include "support/hex_bytes.h"
#include "support/log_capture.h"
#include "support/preset_frames.h"

#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct Connected : ConnectedDevice {
    bool apply(int index) { return rig.run(rig->quickPresets()._apply(index)); }
};

Bytes frame(std::string_view hex) {
    return hexBytes(hex, 64);
}

} // namespace

TEST(QuickPresets, VolumePresetSendsTheExactSequenceThenStores) {
    Connected device;
    ASSERT_EQ(device.rig->macroLen(), 8);
    LogCapture log;

    EXPECT_TRUE(device.apply(2));

    const std::vector<Bytes> expected{
        frame("72 73 AA 13 00 10"),
        frame("72 73 AA 13 00 00 05 00 00 00 14 02 E9 00 00 00 00 00 00 00"),
        frame("72 73 AA 13 00 01 05 00 00 00 14 02 00 00 00 00 00 00 00 00"),
        frame("72 73 AA 10 00 01"),
        frame("72 73 AA 10 00 01"),
        frame("72 73 AA 13 01 10"),
        frame("72 73 AA 13 01 00 05 00 00 00 14 02 EA 00 00 00 00 00 00 00"),
        frame("72 73 AA 13 01 01 05 00 00 00 14 02 00 00 00 00 00 00 00 00"),
        frame("72 73 AA 10 01 01"),
        frame("72 73 AA 10 01 01"),
        frame("72 73 AA B0"),
        frame("72 73 AA B0"),
    };
    EXPECT_EQ(device.firmware->receivedFrames(), expected);
    EXPECT_EQ(device.toasts, (std::vector<std::pair<QString, ToastKind>>{
                                 // No translation is loaded here: the preset's name is its key.
                                 {QStringLiteral("Preset \"音量加减\" written to Key 0 and Key 1."),
                                  ToastKind::success}}));
    EXPECT_TRUE(log.contains(QStringLiteral("0x10w: key=1 mode=1")));
}

// Every preset against its row written out by hand: per button the
// clearing frame, the two steps and the mode write twice, then the store
// twice. Catches a preset applied to the wrong button, a step dropped or a
// mode write sent once.
TEST(QuickPresets, EveryPresetSendsItsFramesInOrder) {
    ASSERT_EQ(protocol::quickPresets().size(), std::size(kPresetRows));
    for (std::size_t i = 0; i < std::size(kPresetRows); ++i) {
        SCOPED_TRACE(i + 1);
        Connected device;
        ASSERT_EQ(device.rig->macroLen(), 8);
        EXPECT_TRUE(device.apply(static_cast<int>(i)));
        EXPECT_EQ(device.firmware->receivedFrames(), presetWrites(kPresetRows[i]));
    }
}

TEST(QuickPresets, TableDetailsReachTheWire) {
    const auto& presets = protocol::quickPresets();
    // Wheel down travels as 0xFF.
    const auto wheel = protocol::presetFrames(presets[0], 8);
    EXPECT_EQ(wheel[5].request.frame.at(12 + 3), 0xFF); // button 1, first step, 4th data byte
    // The auto-clickers give both buttons the same steps and mode 3.
    for (std::size_t i : {7u, 8u}) {
        const auto f = protocol::presetFrames(presets[i], 8);
        ASSERT_EQ(f.size(), 8u);
        for (std::size_t k = 0; k < 4; ++k) {
            Bytes first = f[k].request.frame, second = f[k + 4].request.frame;
            EXPECT_EQ(first.at(4), 0);
            EXPECT_EQ(second.at(4), 1);
            first[4] = second[4] = 0;
            EXPECT_EQ(first, second) << i << ":" << k;
        }
        EXPECT_EQ(f[3].request.frame.at(5), 3);
        EXPECT_EQ(f[7].request.frame.at(5), 3);
    }
}

TEST(QuickPresets, AFailedFrameEndsTheRunWithTheRedToastAndNamesTheFrame) {
    Connected device;
    device.firmware->setFaults({.failWrites = true});
    LogCapture log;

    EXPECT_FALSE(device.apply(0));
    ASSERT_TRUE(device.rig.waitIdle());
    ASSERT_FALSE(device.toasts.empty());
    EXPECT_EQ(device.toasts.back(),
              std::make_pair(QStringLiteral("Save settings failed!"), ToastKind::failure));
    EXPECT_TRUE(log.contains(QStringLiteral("Preset: clearing frame of button 0 failed")));
    EXPECT_FALSE(log.contains(QStringLiteral("0xB0: saving..."))) << "nothing stored to flash";
}

TEST(QuickPresets, VisibleKeyConfigIsReadAgainAtOnce) {
    Connected device;
    device.rig->changeTab(1); // Key Config shows button 0's mode
    ASSERT_TRUE(device.rig.waitIdle());
    device.rig->keyModeConfig().setKeyMode(2);

    EXPECT_TRUE(device.apply(7));
    ASSERT_TRUE(device.rig.waitIdle());
    EXPECT_EQ(device.rig->keyModeConfig().keyMode(), 3);
}
