// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/bytes.h"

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

// Every preset writes two steps to each of two buttons: the frames one
// application puts on the wire, the store included.
inline constexpr std::size_t kFramesOfAPreset = 2 * (1 + 2 + 2) + 2;

} // namespace pttkeys::test
