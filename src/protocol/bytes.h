// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pttkeys::protocol {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Two-digit lower-case hex bytes separated by single spaces ("72 73 bb"),
// the form the diagnostic log shows raw frames in.
std::string hexDump(ByteView bytes);

// Lower-case hex without leading zeros ("0", "bb", "ff00").
std::string hexNoPad(unsigned value);

} // namespace pttkeys::protocol
