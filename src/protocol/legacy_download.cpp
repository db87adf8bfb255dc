// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/legacy_download.h"

#include "protocol/commands.h"

#include <algorithm>
#include <optional>

namespace pttkeys::protocol {

namespace {

// Leaves the handling of a bad digit to the caller: parseHidCodes throws, while _h2l skips the
// pair.
std::optional<std::uint8_t> hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return static_cast<std::uint8_t>(c - u'0');
    if (c >= u'a' && c <= u'f')
        return static_cast<std::uint8_t>(c - u'a' + 10);
    if (c >= u'A' && c <= u'F')
        return static_cast<std::uint8_t>(c - u'A' + 10);
    return std::nullopt;
}

// "00E9" for U+00E9: how a refused character is named in the error.
std::string codePointText(char16_t c) {
    std::string hex;
    // Shifts of 12, 8, 4 and 0 take the highest digit first and always give four digits, leading
    // zeros included.
    for (int shift = 12; shift >= 0; shift -= 4)
        hex += "0123456789ABCDEF"[(c >> shift) & 0xF];
    return hex;
}

// Header of both download frames: button, length byte, work mode, data type.
Bytes downloadPayload(std::uint8_t buttonNumber, std::uint8_t length, std::uint8_t workMode,
                      LegacyDataType type) {
    // Sized to fill the whole frame and zeroed, so every byte that is not set later goes out as 0.
    Bytes payload(kFullFrame - kPayloadOffset, 0);
    payload[0] = buttonNumber;
    payload[1] = length;
    payload[2] = workMode;
    payload[3] = static_cast<std::uint8_t>(type);
    return payload;
}

// Frame byte i lives at payload index i - 4.
void place(Bytes& payload, std::size_t frameIndex, ByteView bytes) {
    // Copies without a bounds check. Callers must first make sure that frameIndex plus the number
    // of bytes stays within kFullFrame.
    std::copy(bytes.begin(), bytes.end(),
              payload.begin() + static_cast<std::ptrdiff_t>(frameIndex - kPayloadOffset));
}

} // namespace

Bytes parseHidCodes(std::string_view hid) {
    Bytes codes;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = hid.find(',', start);
        // Without a further comma, comma is npos and the count is far too large; substr cuts it to
        // the rest of the text. For "94,01" the pieces are "94" and then "01".
        const std::string_view piece = hid.substr(start, comma - start);
        // Empty pieces are refused, so an empty text, "94," and ",01" all throw. The limit of two
        // digits keeps the value within one byte.
        if (piece.empty() || piece.size() > 2)
            throw LegacyEncodingError(LegacyEncodingError::Reason::keyCodeNotHex,
                                      "key code \"" + std::string(hid) + "\" is not hexadecimal");
        std::uint8_t value = 0;
        for (char c : piece) {
            // Going through unsigned char keeps a negative char from being sign-extended when it
            // is widened.
            const auto digit = hexDigit(static_cast<char16_t>(static_cast<unsigned char>(c)));
            if (!digit)
                throw LegacyEncodingError(LegacyEncodingError::Reason::keyCodeNotHex,
                                          "key code \"" + std::string(hid) +
                                              "\" is not hexadecimal");
            // For "94" the value is 9 after the first digit, then 9 * 16 + 4 = 0x94.
            value = static_cast<std::uint8_t>(value * 16 + *digit);
        }
        codes.push_back(value);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return codes;
}

Bytes _h2l(std::u16string_view text) {
    std::u16string digits;
    for (char16_t c : text)
        if (c != u' ' && c != u',')
            digits.push_back(c);
    Bytes out;
    // The index moves on by two even after a bad pair, so the pairing never shifts: "1G23" gives
    // only 0x23.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        const auto high = hexDigit(digits[i]);
        const auto low = hexDigit(digits[i + 1]);
        if (high && low)
            out.push_back(static_cast<std::uint8_t>(*high * 16 + *low));
    }
    if (out.empty())
        out.push_back(0);
    return out;
}

Bytes _enc(std::u16string_view text, bool hexMode) {
    // The single 0 serves both modes: as the end mark of an empty character text, or as a count of
    // no bytes.
    if (text.empty())
        return {0};
    Bytes out;
    if (hexMode) {
        // "01 02" becomes 02 01 02. A text that is not empty but holds no valid pair becomes 01
        // 00, because _h2l then supplies one 0 byte.
        const Bytes bytes = _h2l(text);
        out.push_back(static_cast<std::uint8_t>(bytes.size()));
        out.insert(out.end(), bytes.begin(), bytes.end());
        return out;
    }
    // The device types one byte per character; a character beyond U+00FF
    // would arrive as a different one, so such a text is refused.
    for (char16_t c : text) {
        // Both halves of a surrogate pair lie above 0xFF, so characters outside the 16-bit range
        // are refused too, and the error names the first half.
        if (c > 0xFF)
            throw LegacyEncodingError(LegacyEncodingError::Reason::characterNotByte,
                                      "character U+" + codePointText(c) + " does not fit one byte");
        out.push_back(static_cast<std::uint8_t>(c));
    }
    out.push_back(0);
    return out;
}

Request legacyKeyDataRequest(std::uint8_t buttonNumber, std::uint8_t workMode,
                             const std::vector<LegacyKeyCode>& keys,
                             const std::vector<std::string>& modifierHids) {
    // The first key alone sets the data type and thus the layout; the types of later keys are not
    // looked at.
    const auto type =
        keys.empty() ? LegacyDataType::keyboard : static_cast<LegacyDataType>(keys.front().type);
    // The length byte is 8 however many codes follow, which matches the modifier byte, the
    // reserved 0 and six key codes.
    Bytes payload = downloadPayload(buttonNumber, 8, workMode, type);

    unsigned modifiers = 0;
    // The bits are added, not combined with OR: 01 and 04 give 05, but 01 given twice would give
    // 02, another modifier. Each modifier should therefore appear once.
    for (const std::string& hid : modifierHids)
        for (std::uint8_t bit : parseHidCodes(hid))
            modifiers += bit;
    Bytes codes;
    for (const LegacyKeyCode& key : keys) {
        const Bytes pieces = parseHidCodes(key.hid);
        codes.insert(codes.end(), pieces.begin(), pieces.end());
    }

    // Must be written before the codes are placed. Mouse and media codes start at this same byte
    // and overwrite it, so the modifier sum reaches the device only with keyboard data.
    payload[kLegacyDataOffset - kPayloadOffset] = static_cast<std::uint8_t>(modifiers & 0xFF);
    const std::size_t codesAt =
        type == LegacyDataType::keyboard ? kLegacyKeyCodesOffset : kLegacyDataOffset;
    // Leaves room for 54 codes after the keyboard header and 56 otherwise; place relies on this
    // test.
    if (codesAt + codes.size() > kFullFrame)
        throw LegacyEncodingError(LegacyEncodingError::Reason::doesNotFit,
                                  "too many key codes for one frame");
    place(payload, codesAt, codes);
    return makeRequest(commands::legacyDownload, payload);
}

Request legacyTextDataRequest(std::uint8_t buttonNumber, std::uint8_t workMode,
                              std::u16string_view keyDown, std::u16string_view keyUp,
                              bool hexMode) {
    // Without hex the length byte counts the text bytes that follow; with hex
    // it is derived from the typed lengths, separators included.
    const std::size_t length = hexMode ? (keyDown.size() + keyUp.size()) / 2 + 1
                                       : (keyDown.size() + 1) + (keyUp.size() + 1);
    // In character mode "ab" and "c" encode to 61 62 00 63 00, and the length is (2 + 1) + (1 + 1)
    // = 5.
    Bytes block = _enc(keyDown, hexMode);
    const Bytes up = _enc(keyUp, hexMode);
    block.insert(block.end(), up.begin(), up.end());
    // Tests the encoded size, not the length byte, since the two can differ in hex mode. Exactly
    // 56 bytes still fit.
    if (block.size() > kLegacyTextCapacity)
        throw LegacyEncodingError(LegacyEncodingError::Reason::doesNotFit,
                                  "the texts need " + std::to_string(block.size()) +
                                      " bytes, the frame holds " +
                                      std::to_string(kLegacyTextCapacity));
    // In character mode the length is at most 56 by now; the mask matters only for hex texts,
    // whose typed separators are counted as well.
    Bytes payload =
        downloadPayload(buttonNumber, static_cast<std::uint8_t>(length & 0xFF), workMode,
                        hexMode ? LegacyDataType::hexText : LegacyDataType::text);
    // The closing 0 after the texts is the zero fill of the frame, when room
    // is left.
    place(payload, kLegacyDataOffset, block);
    return makeRequest(commands::legacyDownload, payload);
}

} // namespace pttkeys::protocol
