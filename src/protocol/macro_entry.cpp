// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/macro_entry.h"

#include <algorithm>
#include <stdexcept>

namespace pttkeys::protocol {

namespace {
// Reply bytes of a slot read: 6 button, 7 slot, 8 report, 9..12 delay,
// 13 length, data from 14.
constexpr std::size_t kSlotByte = 7;
// Offsets count from the input report id in byte 0, as `_d` in reply.cpp does with its base of 6:
// byte 8 here is data byte 2 there.
constexpr std::size_t kReportByte = 8;
constexpr std::size_t kDelayByte = 9;
constexpr std::size_t kLengthByte = 13;
constexpr std::size_t kDataByte = 14;

// What a reply without a length byte stands for: the report's full layout.
int fullLengthOf(int reportId) {
    switch (reportId) {
    case kReportKeyboard:
        return 8;
    case kReportAbsoluteMouse:
        return 6;
    default:
        return 2;
    }
}
} // namespace

std::array<int, kMacroEntryWireSize> MacroEntry::toBytes(int button) const {
    // Narrowing to 32 bits first keeps the shifts below on an unsigned number. 300 ms leaves as 0,
    // 0, 1, 44; a delay outside 0..4294967295 wraps, so callers clamp it beforehand.
    const auto delay = static_cast<std::uint32_t>(delayMs);
    std::array<int, kMacroEntryWireSize> out{};
    out[0] = button;
    out[1] = index;
    out[2] = reportId;
    out[3] = static_cast<int>((delay >> 24) & 0xFF);
    out[4] = static_cast<int>((delay >> 16) & 0xFF);
    out[5] = static_cast<int>((delay >> 8) & 0xFF);
    out[6] = static_cast<int>(delay & 0xFF);
    // Taken from the field, not from `data.size()`: code that changes `data` has to set
    // `dataLength` too, as `_ensureLength` does.
    out[7] = dataLength;
    // Only eight positions follow index 7, so a longer list would be copied past the end of the
    // array.
    const std::size_t count = std::min<std::size_t>(data.size(), kMaxMacroData);
    std::copy_n(data.begin(), count, out.begin() + 8);
    return out;
}

std::optional<MacroEntry> MacroEntry::fromResponse(ByteView reply) {
    // The delay ends at byte 12, so 13 bytes make the slot, report and `_be32` reads below valid.
    if (reply.size() < kLengthByte)
        return std::nullopt;
    MacroEntry entry(reply[kSlotByte], reply[kReportByte]);
    entry.delayMs = _be32(reply, kDelayByte);
    if (reply.size() == kLengthByte) {
        entry.dataLength = fullLengthOf(entry.reportId);
        entry.data.assign(static_cast<std::size_t>(entry.dataLength), 0);
        return entry;
    }
    // A stored length of 0 becomes 1 and so needs a 15-byte reply; 12 becomes 8 and needs 22.
    entry.dataLength = std::clamp<int>(reply[kLengthByte], 1, kMaxMacroData);
    const std::size_t end = kDataByte + static_cast<std::size_t>(entry.dataLength);
    if (reply.size() < end)
        return std::nullopt;
    entry.data.assign(reply.begin() + kDataByte, reply.begin() + static_cast<std::ptrdiff_t>(end));
    return entry;
}

std::uint32_t MacroEntry::_be32(ByteView bytes, std::size_t offset) {
    // Testing the offset first keeps the unsigned subtraction from wrapping below zero.
    if (offset > bytes.size() || bytes.size() - offset < 4)
        throw std::out_of_range("fewer than four bytes for a 32-bit value");
    // Each byte is widened before its shift; as a plain int, a byte of 128 or more shifted by 24
    // would reach the sign bit.
    return (std::uint32_t{bytes[offset]} << 24) | (std::uint32_t{bytes[offset + 1]} << 16) |
           (std::uint32_t{bytes[offset + 2]} << 8) | std::uint32_t{bytes[offset + 3]};
}

std::string MacroEntry::toJson() const {
    // Each value is a number, so nothing needs escaping; negative data is written as -1, not 255.
    std::string json = "{\"index\":" + std::to_string(index) +
                       ",\"reportId\":" + std::to_string(reportId) +
                       ",\"dataLength\":" + std::to_string(dataLength) + ",\"data\":[";
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i != 0)
            json += ',';
        json += std::to_string(data[i]);
    }
    json += "],\"delayMs\":" + std::to_string(delayMs) + '}';
    return json;
}

} // namespace pttkeys::protocol
