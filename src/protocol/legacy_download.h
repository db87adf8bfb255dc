// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/frame.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The legacy download: one frame that replaces the assignment of one button
// on an older device, either a key event or two short texts. The button goes
// out counted from 1; the frame is written twice and not answered.
namespace pttkeys::protocol {

// Frame byte where the assignment data starts, and how many bytes it may use.
inline constexpr std::size_t kLegacyDataOffset = 8;
inline constexpr std::size_t kLegacyTextCapacity = kFullFrame - kLegacyDataOffset;
// Keyboard codes follow the modifier byte and a reserved 0 byte.
inline constexpr std::size_t kLegacyKeyCodesOffset = 10;

// What an assignment carries (byte 7 of the download, byte 8 of the reply).
enum class LegacyDataType : std::uint8_t {
    mouse = 1,    // one mouse button bit
    consumer = 2, // one media key, low byte then high byte
    keyboard = 3, // modifier byte, 0, up to six key codes
    text = 4,     // two texts of one-byte characters, each ended by 0
    hexText = 5,  // two texts written as hexadecimal byte pairs
};

// A download that cannot be built; nothing of it may reach the device.
class LegacyEncodingError : public std::runtime_error {
public:
    enum class Reason {
        keyCodeNotHex,    // a key's code text is not a list of hex bytes
        doesNotFit,       // the encoded data is longer than the frame holds
        characterNotByte, // a character above U+00FF in a character-mode text
    };
    LegacyEncodingError(Reason reason, const std::string& what)
        : std::runtime_error(what), reason_(reason) {}
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

// One picked key as the download needs it: the key's kind (1 mouse, 2 media,
// 3 keyboard) and its code text ("04", "94,01").
struct LegacyKeyCode {
    int type = 3;
    std::string hid;
};

// "94,01" -> {0x94, 0x01}. Every piece must be one or two hex digits (any
// letter case); anything else throws keyCodeNotHex.
Bytes parseHidCodes(std::string_view hid);

// A hexadecimal text to bytes: spaces and commas are dropped, the rest is
// read in pairs from the start (a last single digit is dropped), pairs that
// are not hex are skipped. No byte at all gives the single byte 0.
Bytes _h2l(std::u16string_view text);

// One text as it goes into the frame. Characters: one byte per character,
// then 0 (an empty text is the single 0). Hexadecimal: a count byte, then the
// bytes of _h2l (an empty text is the single 0).
Bytes _enc(std::u16string_view text, bool hexMode);

// The key-data download. The data type is the kind of the first key (3 when
// only modifiers are picked); byte 8 is the sum of the modifiers' bits; the
// key codes follow from byte 10 for keyboard keys, from byte 8 otherwise.
// Throws keyCodeNotHex for a code text that is not hexadecimal.
Request legacyKeyDataRequest(std::uint8_t buttonNumber, std::uint8_t workMode,
                             const std::vector<LegacyKeyCode>& keys,
                             const std::vector<std::string>& modifierHids);

// The text-data download of the key-down and key-up texts, encoded one
// after the other from byte 8. Throws doesNotFit when they need more than
// the 56 bytes up to the end of the frame.
Request legacyTextDataRequest(std::uint8_t buttonNumber, std::uint8_t workMode,
                              std::u16string_view keyDown, std::u16string_view keyUp, bool hexMode);

} // namespace pttkeys::protocol
