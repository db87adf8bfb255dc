// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/macro_entry.h"

#include <cstdint>
#include <vector>

namespace pttkeys {

// What one button of a multi-button device does, as far as what it sends is
// concerned: its work mode with the loop values, and its two macros.
struct ButtonConfig {
    int mode = 1;
    std::int64_t interval = 100;
    std::int64_t count = 1;
    std::vector<protocol::MacroEntry> press;
    std::vector<protocol::MacroEntry> release;
};

} // namespace pttkeys
