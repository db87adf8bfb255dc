// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/key_lighting.h"

namespace pttkeys {

// A lighting colour as the controller holds it: red, green and blue from
// 0.0 to 1.0 plus alpha. The device only takes the three bytes; alpha is
// kept for the picker and never sent.
struct RgbColor {
    double red = 1.0;
    double green = 1.0;
    double blue = 1.0;
    double alpha = 1.0;

    // The bytes the device is sent (0.5 -> 0x80).
    protocol::RgbBytes toBytes() const {
        return {protocol::colourComponentToByte(red), protocol::colourComponentToByte(green),
                protocol::colourComponentToByte(blue)};
    }
    // A colour the device reported; always opaque.
    static RgbColor fromBytes(protocol::RgbBytes bytes) {
        return {protocol::colourByteToComponent(bytes.red),
                protocol::colourByteToComponent(bytes.green),
                protocol::colourByteToComponent(bytes.blue), 1.0};
    }

    bool operator==(const RgbColor&) const = default;
};

} // namespace pttkeys
