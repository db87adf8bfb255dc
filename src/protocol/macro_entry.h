// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/bytes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pttkeys::protocol {

// The report kinds a macro step can produce. 0 never occurs in a stored step:
// the device reports it for an empty slot.
enum ReportKind : int {
    kReportEmpty = 0,
    kReportAbsoluteMouse = 3, // buttons, X and Y 0..32767 little-endian, wheel
    kReportRaw = 4,           // any 1..8 bytes
    kReportMedia = 5,         // media key code, 0
    kReportKeyboard = 6,      // modifiers, 0, six key codes
    kReportRelativeMouse = 7, // buttons, signed X, Y and wheel
};

// A step carries at most eight data bytes.
inline constexpr int kMaxMacroData = 8;
// The wire form of one step: button, slot, report, delay (4), length, 8 data.
inline constexpr std::size_t kMacroEntryWireSize = 16;

// One macro step: the device emits one HID input report of kind `reportId`
// with `data`, then waits `delayMs`. Slots 0..macroLen-1 hold the press macro,
// macroLen..2*macroLen-1 the release macro. Data bytes may be negative
// (signed mouse movement); on the wire each travels as its low 8 bits.
struct MacroEntry {
    int index = 0;
    int reportId = kReportKeyboard;
    int dataLength = 1;
    std::vector<int> data{0};
    std::int64_t delayMs = 10;

    MacroEntry() = default;
    // A new step is a keyboard step with one zero byte and a 10 ms delay.
    explicit MacroEntry(int slot, int report = kReportKeyboard, int length = 1,
                        std::int64_t delay = 10, std::vector<int> bytes = {0})
        : index(slot), reportId(report), dataLength(length), data(std::move(bytes)),
          delayMs(delay) {}

    // The 16 wire values of the step for the 0-based `button`. The delay goes
    // big-endian; all eight data positions are present (0 past the end of
    // `data`, elements past the eighth dropped). Values are not masked here:
    // they become bytes (low 8 bits) when copied into a frame.
    std::array<int, kMacroEntryWireSize> toBytes(int button) const;

    // Decodes a slot read reply (byte 0 is the input report id): slot from
    // byte 7, report from byte 8, delay from 9..12, length from 13 kept in
    // 1..8, data from 14. A 13-byte reply carries no length: the step gets
    // the report's full length of zeros. Nothing for fewer than 13 bytes or
    // for a reply that ends before its data does.
    static std::optional<MacroEntry> fromResponse(ByteView reply);

    // Four bytes from `offset` as a big-endian unsigned number. Throws
    // std::out_of_range when they are not all there.
    static std::uint32_t _be32(ByteView bytes, std::size_t offset);

    // {"index":3,"reportId":6,"dataLength":1,"data":[0],"delayMs":10}
    std::string toJson() const;

    bool operator==(const MacroEntry&) const = default;
};

} // namespace pttkeys::protocol
