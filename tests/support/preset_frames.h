// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/bytes.h"
#include "support/hex_bytes.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace pttkeys::test {

// A frame as the device receives it: the bytes given, zero-filled to 64.
inline protocol::Bytes frame64(std::initializer_list<std::uint8_t> bytes) {
    protocol::Bytes frame(bytes);
    frame.resize(64, 0);
    return frame;
}

// Everything preset 3 ("volume up on button 0, volume down on button 1")
// writes to a device of 8 slots per macro, written out from the device's
// documented example: per button the clearing frame, the two press steps
// (media report 5, 20 ms, two bytes: E9 or EA, then 00), the work mode 1
// twice; then store to flash, twice.
inline std::vector<protocol::Bytes> presetThreeFrames() {
    std::vector<protocol::Bytes> frames;
    for (const std::uint8_t button : {0x00, 0x01}) {
        const std::uint8_t key = button == 0 ? 0xE9 : 0xEA;
        frames.push_back(frame64({0x72, 0x73, 0xAA, 0x13, button, 0x10}));
        frames.push_back(frame64(
            {0x72, 0x73, 0xAA, 0x13, button, 0x00, 0x05, 0x00, 0x00, 0x00, 0x14, 0x02, key}));
        frames.push_back(frame64(
            {0x72, 0x73, 0xAA, 0x13, button, 0x01, 0x05, 0x00, 0x00, 0x00, 0x14, 0x02, 0x00}));
        frames.push_back(frame64({0x72, 0x73, 0xAA, 0x10, button, 0x01}));
        frames.push_back(frame64({0x72, 0x73, 0xAA, 0x10, button, 0x01}));
    }
    frames.push_back(frame64({0x72, 0x73, 0xAA, 0xB0}));
    frames.push_back(frame64({0x72, 0x73, 0xAA, 0xB0}));
    return frames;
}

// One preset as the device must receive it, written out by hand: its name,
// whether it carries a note, the work mode both buttons get and, per button,
// the two steps as "report length data..." (trailing zero data bytes left
// out).
struct PresetRow {
    const char* name;
    bool hasNote;
    std::uint8_t mode;
    std::array<const char*, 2> button0;
    std::array<const char*, 2> button1;
};

inline const PresetRow kPresetRows[] = {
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

// A preset's step frame: 72 73 AA 13, button, slot, report, delay 20
// (00 00 00 14), length, data; 20 bytes, as the frame is built.
inline protocol::Bytes presetStepFrame(std::uint8_t button, std::uint8_t slot, const char* step) {
    protocol::Bytes frame{0x72, 0x73, 0xAA, 0x13, button, slot};
    const protocol::Bytes kind = hexBytes(step);
    frame.push_back(kind[0]);
    frame.insert(frame.end(), {0x00, 0x00, 0x00, 0x14});
    frame.insert(frame.end(), kind.begin() + 1, kind.end());
    frame.resize(20, 0);
    return frame;
}

// Everything one application of `row` writes to a device of 8 slots per
// macro, as the device receives it (64 bytes each): per button the clearing
// frame, the two steps, the work mode twice; then store to flash, twice.
inline std::vector<protocol::Bytes> presetWrites(const PresetRow& row) {
    std::vector<protocol::Bytes> frames;
    for (const std::uint8_t button : {0x00, 0x01}) {
        const auto& steps = button == 0 ? row.button0 : row.button1;
        frames.push_back(frame64({0x72, 0x73, 0xAA, 0x13, button, 0x10}));
        for (const std::uint8_t slot : {0x00, 0x01}) {
            protocol::Bytes step = presetStepFrame(button, slot, steps[slot]);
            step.resize(64, 0);
            frames.push_back(step);
        }
        frames.push_back(frame64({0x72, 0x73, 0xAA, 0x10, button, row.mode}));
        frames.push_back(frame64({0x72, 0x73, 0xAA, 0x10, button, row.mode}));
    }
    frames.push_back(frame64({0x72, 0x73, 0xAA, 0xB0}));
    frames.push_back(frame64({0x72, 0x73, 0xAA, 0xB0}));
    return frames;
}

// Every preset writes two steps to each of two buttons: the frames one
// application puts on the wire, the store included.
inline constexpr std::size_t kFramesOfAPreset = 2 * (1 + 2 + 2) + 2;

} // namespace pttkeys::test
