// SPDX-License-Identifier: GPL-3.0-or-later
// Key lighting of the multi-button firmware (commands 0x14, 0x15, 0x16, 0x1B).
#include "emulator/frame_bytes.h"
#include "emulator/multi_button_device.h"

namespace pttkeys::emulator {

namespace {
constexpr std::uint8_t kRead = 0xBB;
} // namespace

// 72 73 BB code button: the stored value of that button's light.
std::vector<Bytes> MultiButtonDevice::handleLightingRead(const Bytes& frame) {
    const std::uint8_t code = frame[3];
    const ButtonState* b = button(frame[4]);
    if (!b)
        return {reply(kRead, code, 1)};
    const KeyLighting& light = b->lighting;
    switch (code) {
    case 0x14:
        return {reply(kRead, code, 0, {light.mode})};
    case 0x15:
        return {reply(kRead, code, 0, light.colour)};
    case 0x16:
        return {reply(kRead, code, 0,
                      {static_cast<std::uint8_t>(light.delayMs >> 8),
                       static_cast<std::uint8_t>(light.delayMs)})};
    default: // 0x1B
        return {reply(kRead, code, 0, {light.brightness})};
    }
}

// 72 73 AA code button value...: stored as sent, without limits.
void MultiButtonDevice::handleLightingWrite(const Bytes& frame) {
    ButtonState* b = button(frame[4]);
    if (!b)
        return;
    KeyLighting& light = b->lighting;
    switch (frame[3]) {
    case 0x14:
        light.mode = frame[5];
        break;
    case 0x15:
        light.colour = {frame[5], frame[6], frame[7]};
        break;
    case 0x16:
        light.delayMs = be16(frame, 5);
        break;
    default: // 0x1B
        light.brightness = frame[5];
        break;
    }
}

} // namespace pttkeys::emulator
