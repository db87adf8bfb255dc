// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/quick_presets.h"
#include "support/hex_bytes.h"
#include "support/preset_frames.h"

#include <gtest/gtest.h>

namespace pttkeys::protocol {
namespace {

using test::kPresetRows;
using test::PresetRow;

// Checks that the built-in presets turn into exactly the expected 72 73 AA frames. Each preset
// goes through presetFrames with a macro length, which yields four entries per button: a clearing
// frame, the steps for slots 0 and 1, then the mode write. The first test compares every preset
// with its row in kPresetRows, the second spells out one preset byte by byte in sending order, and
// the third varies the macro length and checks the names describe gives. Indices such as 4 for
// button 1's clearing frame rest on that layout.
TEST(QuickPresets, EveryPresetSendsItsTableRow) {
    const std::vector<_Preset>& presets = quickPresets();
    // Stops the test on a count mismatch, because the loop indexes kPresetRows with the same p.
    ASSERT_EQ(presets.size(), std::size(kPresetRows));
    for (std::size_t p = 0; p < presets.size(); ++p) {
        const PresetRow& expected = kPresetRows[p];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(presets[p].presetName, expected.name);
        EXPECT_FALSE(presets[p].presetDescription.empty());
        EXPECT_EQ(presets[p].presetNote.has_value(), expected.hasNote);

        const std::vector<PresetFrame> frames = presetFrames(presets[p], 8);
        // Must hold before the pointer below reads up to index 7.
        ASSERT_EQ(frames.size(), 8u);
        for (std::uint8_t b = 0; b < 2; ++b) {
            const auto& steps = b == 0 ? expected.button0 : expected.button1;
            // Button 0 owns entries 0 to 3, button 1 entries 4 to 7.
            const PresetFrame* f = &frames[b * 4u];
            EXPECT_EQ(f[0].kind, PresetFrame::Kind::clear);
            // The last byte is 0x10, or 16: twice the macro length of 8 passed to presetFrames.
            Bytes clear{0x72, 0x73, 0xAA, 0x13, b, 0x10};
            clear.resize(64, 0);
            EXPECT_EQ(f[0].request.frame, clear);
            EXPECT_EQ(f[0].request.sendCount, 1);
            for (std::uint8_t slot = 0; slot < 2; ++slot) {
                EXPECT_EQ(f[1 + slot].kind, PresetFrame::Kind::step);
                EXPECT_EQ(f[1 + slot].slot, slot);
                EXPECT_EQ(f[1 + slot].request.frame, test::presetStepFrame(b, slot, steps[slot]));
                EXPECT_EQ(f[1 + slot].request.sendCount, 1);
            }
            EXPECT_EQ(f[3].kind, PresetFrame::Kind::mode);
            Bytes mode{0x72, 0x73, 0xAA, 0x10, b, expected.mode};
            mode.resize(64, 0);
            EXPECT_EQ(f[3].request.frame, mode);
            // The mode write is one entry sent twice, so a preset's 8 entries become 10
            // transmissions.
            EXPECT_EQ(f[3].request.sendCount, 2);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(f[i].button, b);
                EXPECT_FALSE(f[i].request.expectsReply());
            }
        }
    }
}

TEST(QuickPresets, VolumePresetSequenceIsByteExact) {
    std::vector<Bytes> sent;
    // Repeats each frame sendCount times, so the list below also proves that both mode writes of
    // button 0 go out before button 1 is cleared.
    for (const PresetFrame& f : presetFrames(quickPresets()[2], 8))
        for (int i = 0; i < f.request.sendCount; ++i)
            sent.push_back(f.request.frame);
    const std::vector<Bytes> expected{
        hexBytes("72 73 AA 13 00 10", 64),
        hexBytes("72 73 AA 13 00 00 05 00 00 00 14 02 E9 00 00 00 00 00 00 00"),
        hexBytes("72 73 AA 13 00 01 05 00 00 00 14 02 00 00 00 00 00 00 00 00"),
        hexBytes("72 73 AA 10 00 01", 64),
        hexBytes("72 73 AA 10 00 01", 64),
        hexBytes("72 73 AA 13 01 10", 64),
        hexBytes("72 73 AA 13 01 00 05 00 00 00 14 02 EA 00 00 00 00 00 00 00"),
        hexBytes("72 73 AA 13 01 01 05 00 00 00 14 02 00 00 00 00 00 00 00 00"),
        hexBytes("72 73 AA 10 01 01", 64),
        hexBytes("72 73 AA 10 01 01", 64),
    };
    EXPECT_EQ(sent, expected);
}

TEST(QuickPresets, ClearingFrameFollowsMacroLengthAndFramesAreNamed) {
    // With length 4 the clearing byte drops from 16 to 8, for both buttons.
    const std::vector<PresetFrame> frames = presetFrames(quickPresets()[0], 4);
    EXPECT_EQ(frames[0].request.frame[5], 8);
    EXPECT_EQ(frames[4].request.frame[5], 8);
    EXPECT_EQ(describe(frames[0]), "clearing frame of button 0");
    EXPECT_EQ(describe(frames[2]), "step in slot 1 of button 0");
    EXPECT_EQ(describe(frames[7]), "mode write of button 1");
}

} // namespace
} // namespace pttkeys::protocol
