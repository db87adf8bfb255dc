// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/macro_entry.h"

#include <ostream>

namespace pttkeys::protocol {

// Failed comparisons show a step as its JSON form instead of raw memory.
inline void PrintTo(const MacroEntry& entry, std::ostream* out) {
    *out << entry.toJson();
}

} // namespace pttkeys::protocol
