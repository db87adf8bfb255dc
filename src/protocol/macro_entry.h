#pragma once

#include <cstdint>
#include <vector>

namespace pttkeys::protocol {

// One macro step: the device emits one HID input report of kind `reportId`
// with `data`, then waits `delayMs`. Slots 0..macroLen-1 hold the press macro,
// macroLen..2*macroLen-1 the release macro. Data bytes may be negative
// (signed mouse movement); on the wire each travels as its low 8 bits.
struct MacroEntry {
    int index = 0;
    int reportId = 6; // keyboard
    int dataLength = 1;
    std::vector<int> data{0};
    std::int64_t delayMs = 10;

    bool operator==(const MacroEntry&) const = default;
};

} // namespace pttkeys::protocol
