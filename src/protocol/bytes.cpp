// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/bytes.h"

#include <cstdio>

namespace pttkeys::protocol {

// Formats bytes and numbers as lower-case hex text through snprintf; hexDump puts the space before
// each cell but the first, so an empty view gives an empty string.
std::string hexDump(ByteView bytes) {
    std::string out;
    out.reserve(bytes.size() * 3);
    char cell[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(cell, sizeof cell, "%02x", static_cast<unsigned>(bytes[i]));
        if (i != 0)
            out += ' ';
        out += cell;
    }
    return out;
}

std::string hexNoPad(unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%x", value);
    return buffer;
}

} // namespace pttkeys::protocol
