// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/quick_presets.h"
#include "support/hex_bytes.h"

#include <gtest/gtest.h>

namespace pttkeys::protocol {
namespace {

// One preset as the device must receive it: the mode and, per button, the
// two steps as "report length data..." (trailing zero data bytes left out).
struct PresetCase {
    const char* name;
    bool hasNote;
    std::uint8_t mode;
    std::array<const char*, 2> button0;
    std::array<const char*, 2> button1;
};

const PresetCase kPresets[] = {
    {"滚轮上下 — 刷抖音", false, 1, {"07 04 00 00 00 01", "07 04"}, {"07 04 00 00 00 FF", "07 04"}},
    {"侧键上下 — 苹果抖音", true, 1, {"03 06 08", "03 06 10"}, {"03 06", "03 06"}},
    {"音量加减 — 拍照/翻页", false, 1, {"05 02 E9", "05 02"}, {"05 02 EA", "05 02"}},
    {"左右方向 — 微信阅读", false, 1, {"06 08 00 00 50", "06 08"}, {"06 08 00 00 4F", "06 08"}},
    {"上下方向键", false, 1, {"06 08 00 00 52", "06 08"}, {"06 08 00 00 51", "06 08"}},
    {"上一曲/下一曲 — 媒体控制", false, 1, {"05 02 B6", "05 02"}, {"05 02 B5", "05 02"}},
    {"复制/粘贴 — Ctrl+C/V", false, 1, {"06 08 01 00 06", "06 08"}, {"06 08 01 00 19", "06 08"}},
    {"安卓连点器 — 鼠标连点", true, 3, {"07 04 01", "07 04"}, {"07 04 01", "07 04"}},
    {"苹果连点器 — 鼠标连点", true, 3, {"03 06 01", "03 06"}, {"03 06 01", "03 06"}},
};

// 72 73 AA 13, button, slot, report, delay 20 (00 00 00 14), length, data.
Bytes stepFrame(std::uint8_t button, std::uint8_t slot, const char* step) {
    Bytes frame{0x72, 0x73, 0xAA, 0x13, button, slot};
    const Bytes kind = hexBytes(step);
    frame.push_back(kind[0]);
    frame.insert(frame.end(), {0x00, 0x00, 0x00, 0x14});
    frame.insert(frame.end(), kind.begin() + 1, kind.end());
    frame.resize(20, 0);
    return frame;
}

TEST(QuickPresets, EveryPresetSendsItsTableRow) {
    const std::vector<_Preset>& presets = quickPresets();
    ASSERT_EQ(presets.size(), std::size(kPresets));
    for (std::size_t p = 0; p < presets.size(); ++p) {
        const PresetCase& expected = kPresets[p];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(presets[p].presetName, expected.name);
        EXPECT_FALSE(presets[p].presetDescription.empty());
        EXPECT_EQ(presets[p].presetNote.has_value(), expected.hasNote);

        const std::vector<PresetFrame> frames = presetFrames(presets[p], 8);
        ASSERT_EQ(frames.size(), 8u);
        for (std::uint8_t b = 0; b < 2; ++b) {
            const auto& steps = b == 0 ? expected.button0 : expected.button1;
            const PresetFrame* f = &frames[b * 4u];
            EXPECT_EQ(f[0].kind, PresetFrame::Kind::clear);
            Bytes clear{0x72, 0x73, 0xAA, 0x13, b, 0x10};
            clear.resize(64, 0);
            EXPECT_EQ(f[0].request.frame, clear);
            EXPECT_EQ(f[0].request.sendCount, 1);
            for (std::uint8_t slot = 0; slot < 2; ++slot) {
                EXPECT_EQ(f[1 + slot].kind, PresetFrame::Kind::step);
                EXPECT_EQ(f[1 + slot].slot, slot);
                EXPECT_EQ(f[1 + slot].request.frame, stepFrame(b, slot, steps[slot]));
                EXPECT_EQ(f[1 + slot].request.sendCount, 1);
            }
            EXPECT_EQ(f[3].kind, PresetFrame::Kind::mode);
            Bytes mode{0x72, 0x73, 0xAA, 0x10, b, expected.mode};
            mode.resize(64, 0);
            EXPECT_EQ(f[3].request.frame, mode);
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
    const std::vector<PresetFrame> frames = presetFrames(quickPresets()[0], 4);
    EXPECT_EQ(frames[0].request.frame[5], 8);
    EXPECT_EQ(frames[4].request.frame[5], 8);
    EXPECT_EQ(describe(frames[0]), "clearing frame of button 0");
    EXPECT_EQ(describe(frames[2]), "step in slot 1 of button 0");
    EXPECT_EQ(describe(frames[7]), "mode write of button 1");
}

} // namespace
} // namespace pttkeys::protocol
