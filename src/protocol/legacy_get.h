// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/frame.h"
#include "protocol/receive_report_entity.h"

#include <stdexcept>
#include <string>
#include <vector>

// The legacy get: asks an older device for the assignment of one button
// (counted from 1) and decodes the answer. The byte-level decoders turn
// codes into the two-digit lower-case hex texts the key tables are matched
// with; marking the keys is the controller's part.
namespace pttkeys::protocol {

// Reply byte where the assignment data starts (after the header that
// ReceiveReportEntity reads).
inline constexpr std::size_t kLegacyReplyDataOffset = 9;
inline constexpr std::uint8_t kLegacyGetCode = 0x01;

// A reply that does not hold what its header promises.
class LegacyFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Request legacyGetRequest(std::uint8_t buttonNumber, std::uint8_t workMode);

// True when the header answers the legacy get (direction 0xBB, command 0x01).
bool answersLegacyGet(const ReceiveReportEntity& header);

// The data bytes of a reply, from byte 9 on (empty for a shorter reply).
ByteView legacyReplyData(ByteView reply);

// 0x04 -> "04".
std::string hex2(std::uint8_t value);

// Type 1: the mouse button code in data byte 0.
std::string _mouse(ByteView data);
// Type 2: the media key, low byte then high byte: "94,01".
std::string _consumer(ByteView data);

// The modifier keys' codes, one per set bit, bit 0 first: 0x05 -> "01", "04".
std::vector<std::string> _procMod(std::uint8_t modifiers);

// Type 3: the modifier byte, then the codes of the keys in the order they
// came, zeros (the reserved byte, unused places) skipped.
struct LegacyKeyboardData {
    std::uint8_t modifiers = 0;
    std::vector<std::string> keyHids;
};
LegacyKeyboardData _kb(ByteView data);

// Type 4: the key-down and key-up texts, each ended by a 0 byte; a missing
// one is empty. The bytes are Latin-1, as the download writes them.
struct LegacyTexts {
    std::string keyDown;
    std::string keyUp;
};
LegacyTexts _lt(ByteView data);

} // namespace pttkeys::protocol
