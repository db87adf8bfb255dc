// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/quick_presets.h"

#include "protocol/key_mode.h"
#include "protocol/macro_transfer.h"

namespace pttkeys::protocol {

// Holds the table of ready-made two-button setups and turns a chosen one into the frames that
// apply it. `presetFrames` walks both buttons, converts each table row with `toEntry` and wraps it
// through the macro transfer functions, then adds the button's mode write. Each frame carries its
// kind, button and slot, from which `describe` makes the text for a log line. The table is shared
// and read-only; the frames are built anew on each call and are meant to be sent in list order.
MacroEntry _MacroData::toEntry() const {
    return MacroEntry(slot, reportId, static_cast<int>(data.size()), delayMs, data);
}

// The table is built on the first call and lives until the program ends, so callers may keep
// references into it. A row's byte count becomes the step's `dataLength`, so a new row needs its
// report's complete layout: 8 values for keyboard, 6 for absolute mouse, 4 for relative mouse, 2
// for media. Signed values such as the wheel's -1 may stay negative, since they become bytes only
// when the frame is made.
const std::vector<_Preset>& quickPresets() {
    // Each button gets a step in slot 0 and one in slot 1 of its press macro;
    // the second step mostly releases what the first one pressed.
    static const std::vector<_Preset> presets{
        {"滚轮上下 — 刷抖音",
         "模拟鼠标滚轮，适用于安卓抖音等短视频上下滑动",
         std::nullopt,
         1,
         {{0, kReportRelativeMouse, kPresetDelayMs, {0, 0, 0, 1}},
          {1, kReportRelativeMouse, kPresetDelayMs, {0, 0, 0, 0}}},
         {{0, kReportRelativeMouse, kPresetDelayMs, {0, 0, 0, -1}},
          {1, kReportRelativeMouse, kPresetDelayMs, {0, 0, 0, 0}}}},
        {"侧键上下 — 苹果抖音",
         "模拟鼠标侧键，需在iOS辅助触控中设置自定义按钮",
         "需设置: 辅助触控→设备→自定义按钮→键盘按键设为滚动",
         1,
         {{0, kReportAbsoluteMouse, kPresetDelayMs, {8, 0, 0, 0, 0, 0}},
          {1, kReportAbsoluteMouse, kPresetDelayMs, {16, 0, 0, 0, 0, 0}}},
         {{0, kReportAbsoluteMouse, kPresetDelayMs, {0, 0, 0, 0, 0, 0}},
          {1, kReportAbsoluteMouse, kPresetDelayMs, {0, 0, 0, 0, 0, 0}}}},
        {"音量加减 — 拍照/翻页",
         "模拟音量±键，可用于拍照或部分安卓软件翻页",
         std::nullopt,
         1,
         {{0, kReportMedia, kPresetDelayMs, {233, 0}}, {1, kReportMedia, kPresetDelayMs, {0, 0}}},
         {{0, kReportMedia, kPresetDelayMs, {234, 0}}, {1, kReportMedia, kPresetDelayMs, {0, 0}}}},
        {"左右方向 — 微信阅读",
         "发送← →方向键，适用于微信阅读、电子书翻页",
         std::nullopt,
         1,
         {{0, kReportKeyboard, kPresetDelayMs, {0, 0, 80, 0, 0, 0, 0, 0}},
          {1, kReportKeyboard, kPresetDelayMs, {0, 0, 0, 0, 0, 0, 0, 0}}},
         {{0, kReportKeyboard, kPresetDelayMs, {0, 0, 79, 0, 0, 0, 0, 0}},
          {1, kReportKeyboard, kPresetDelayMs, {0, 0, 0, 0, 0, 0, 0, 0}}}},
        {"上下方向键",
         "发送↑ ↓方向键，适用于列表滚动、菜单导航",
         std::nullopt,
         1,
         {{0, kReportKeyboard, kPresetDelayMs, {0, 0, 82, 0, 0, 0, 0, 0}},
          {1, kReportKeyboard, kPresetDelayMs, {0, 0, 0, 0, 0, 0, 0, 0}}},
         {{0, kReportKeyboard, kPresetDelayMs, {0, 0, 81, 0, 0, 0, 0, 0}},
          {1, kReportKeyboard, kPresetDelayMs, {0, 0, 0, 0, 0, 0, 0, 0}}}},
        {"上一曲/下一曲 — 媒体控制",
         "模拟媒体播放器上一首/下一首按键",
         std::nullopt,
         1,
         {{0, kReportMedia, kPresetDelayMs, {182, 0}}, {1, kReportMedia, kPresetDelayMs, {0, 0}}},
         {{0, kReportMedia, kPresetDelayMs, {181, 0}}, {1, kReportMedia, kPresetDelayMs, {0, 0}}}},
        {"复制/粘贴 — Ctrl+C/V",
         "模拟键盘复制Ctrl+C与粘贴Ctrl+V",
         std::nullopt,
         1,
         {{0, kReportKeyboard, kPresetDelayMs, {1, 0, 6, 0, 0, 0, 0, 0}},
          {1, kReportKeyboard, kPresetDelayMs, {0, 0, 0, 0, 0, 0, 0, 0}}},
         {{0, kReportKeyboard, kPresetDelayMs, {1, 0, 25, 0, 0, 0, 0, 0}},
          {1, kReportKeyboard, kPresetDelayMs, {0, 0, 0, 0, 0, 0, 0, 0}}}},
        {"安卓连点器 — 鼠标连点",
         "模式3循环发送，适用于游戏连击",
         "注: 需同时声明绝对鼠标和相对鼠标",
         3,
         {{0, kReportRelativeMouse, kPresetDelayMs, {1, 0, 0, 0}},
          {1, kReportRelativeMouse, kPresetDelayMs, {0, 0, 0, 0}}},
         {{0, kReportRelativeMouse, kPresetDelayMs, {1, 0, 0, 0}},
          {1, kReportRelativeMouse, kPresetDelayMs, {0, 0, 0, 0}}}},
        {"苹果连点器 — 鼠标连点",
         "模式3循环发送，适用于游戏连击",
         "注: 需同时声明绝对鼠标和相对鼠标",
         3,
         {{0, kReportAbsoluteMouse, kPresetDelayMs, {1, 0, 0, 0, 0, 0}},
          {1, kReportAbsoluteMouse, kPresetDelayMs, {0, 0, 0, 0, 0, 0}}},
         {{0, kReportAbsoluteMouse, kPresetDelayMs, {1, 0, 0, 0, 0, 0}},
          {1, kReportAbsoluteMouse, kPresetDelayMs, {0, 0, 0, 0, 0, 0}}}},
    };
    return presets;
}

std::string describe(const PresetFrame& frame) {
    // Shared ending of all three texts; the button number is the 0-based one used on the wire.
    const std::string button = " of button " + std::to_string(frame.button);
    switch (frame.kind) {
    case PresetFrame::Kind::clear:
        return "clearing frame" + button;
    case PresetFrame::Kind::step:
        return "step in slot " + std::to_string(frame.slot) + button;
    // Leaves the switch for the final return, so the function returns a text for any value of
    // `kind`. With no default label, a compiler can warn when a new kind is not handled.
    case PresetFrame::Kind::mode:
        break;
    }
    return "mode write" + button;
}

std::vector<PresetFrame> presetFrames(const _Preset& preset, int macroLen) {
    std::vector<PresetFrame> frames;
    // Gives eight frames in all: clear, slot 0, slot 1 and mode for button 0, then the same four
    // for button 1.
    for (std::uint8_t button : {std::uint8_t{0}, std::uint8_t{1}}) {
        const _BtnData& steps = button == 0 ? preset.button0 : preset.button1;
        // Clearing empties the button's press and release lists, so it has to precede the steps.
        // It also means that applying a preset leaves no release macro behind.
        frames.push_back(
            {PresetFrame::Kind::clear, button, -1, clearMacroSlotsRequest(button, macroLen)});
        // Going through pointers visits the two members in writing order without copying their
        // data vectors.
        for (const _MacroData* step : {&steps.firstStep, &steps.secondStep})
            frames.push_back({PresetFrame::Kind::step, button, step->slot,
                              compactMacroEntryRequest(button, step->toEntry())});
        // The mode is sent as one byte; the table uses 1 and 3. Slot -1 marks a frame that belongs
        // to no single step.
        frames.push_back(
            {PresetFrame::Kind::mode, button, -1,
             writeKeyModeForRequest(button, static_cast<std::uint8_t>(preset.presetMode))});
    }
    return frames;
}

} // namespace pttkeys::protocol
