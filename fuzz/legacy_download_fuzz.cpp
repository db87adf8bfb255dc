// SPDX-License-Identifier: GPL-3.0-or-later
// The legacy download built from any keys and texts a user or a key table
// could supply. A download is either refused with LegacyEncodingError for the
// right reason or is a 64-byte frame that the legacy reply decoders read back
// as the keys and texts it was built from.
#include "frame_checks.h"
#include "fuzz_check.h"
#include "protocol/legacy_download.h"
#include "protocol/legacy_get.h"

#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>
#include <vector>

using namespace pttkeys::protocol;
using namespace pttkeys::fuzz;
using Reason = LegacyEncodingError::Reason;

namespace {

// The bytes of a key's code text ("94,01"), or nothing when any piece is not
// one or two hex digits.
std::optional<Bytes> expectedCodes(const std::string& hid) {
    // An empty piece counts as malformed, so "", "94," and ",01" all give nothing; a comma must
    // stand between two codes.
    Bytes codes;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = hid.find(',', start);
        // Without a further comma the count is npos minus start, which substr cuts to the rest of
        // the text.
        const std::string piece = hid.substr(start, comma - start);
        if (piece.empty() || piece.size() > 2)
            return std::nullopt;
        unsigned value = 0;
        for (char c : piece) {
            const char lower = (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
            // The digits are searched as a std::string, which leaves out the literal's terminator,
            // so a 0 character in the text is not taken for a digit.
            const std::size_t digit = std::string("0123456789abcdef").find(lower);
            if (digit == std::string::npos)
                return std::nullopt;
            // "94" goes 9, then 9 * 16 + 4 = 148 (0x94). Two digits reach at most 255, so the cast
            // below loses nothing.
            value = value * 16 + static_cast<unsigned>(digit);
        }
        codes.push_back(static_cast<std::uint8_t>(value));
        if (comma == std::string::npos)
            return codes;
        start = comma + 1;
    }
}

// A code text: mostly well-formed pieces in either letter case, sometimes
// whatever the input holds.
std::string makeHid(FuzzedDataProvider& in) {
    // Used-up input gives the low end of a range, here 0, and then an empty string, which
    // expectedCodes rejects.
    if (in.ConsumeIntegralInRange(0, 7) == 0)
        return in.ConsumeRandomLengthString(8);
    std::string hid;
    const int pieces = in.ConsumeIntegralInRange(1, 3);
    for (int i = 0; i < pieces; ++i) {
        if (i != 0)
            hid += ',';
        const std::uint8_t byte = in.ConsumeIntegral<std::uint8_t>();
        const char* digits = in.ConsumeBool() ? "0123456789abcdef" : "0123456789ABCDEF";
        hid += digits[byte >> 4];
        hid += digits[byte & 0xF];
    }
    return hid;
}

std::u16string makeText(FuzzedDataProvider& in) {
    std::u16string text;
    // Two texts of up to 80 characters can outgrow a 64-byte frame, so the doesNotFit refusal is
    // within reach. The loop stops when the input runs out instead of padding with zeros.
    const std::size_t length = in.ConsumeIntegralInRange<std::size_t>(0, 80);
    const bool wide = in.ConsumeIntegralInRange(0, 7) == 0;
    for (std::size_t i = 0; i < length && in.remaining_bytes() > 0; ++i)
        text.push_back(wide ? in.ConsumeIntegral<char16_t>()
                            : static_cast<char16_t>(in.ConsumeIntegral<std::uint8_t>()));
    return text;
}

// Works out from the code texts alone whether the table can be encoded and to which bytes, then
// holds the request or the refusal against that.
void checkKeyData(FuzzedDataProvider& in, std::uint8_t button, std::uint8_t mode) {
    std::vector<LegacyKeyCode> keys(in.ConsumeIntegralInRange(0, 8));
    const int kind = in.ConsumeIntegralInRange(1, 3); // one table: one kind
    for (LegacyKeyCode& key : keys)
        key = {kind, makeHid(in)};
    std::vector<std::string> modifiers(in.ConsumeIntegralInRange(0, 8));
    for (std::string& hid : modifiers)
        hid = makeHid(in);

    // Covers modifiers and keys alike: a malformed modifier must cause a refusal even for a kind
    // whose frame is not checked for modifiers.
    bool allHex = true;
    unsigned modifierSum = 0;
    for (const std::string& hid : modifiers) {
        const auto codes = expectedCodes(hid);
        allHex = allHex && codes.has_value();
        if (codes)
            for (std::uint8_t code : *codes)
                modifierSum += code;
    }
    // Incomplete when a key text is malformed, but its size and content are relied on only where
    // allHex holds.
    Bytes codes;
    for (const LegacyKeyCode& key : keys) {
        const auto pieces = expectedCodes(key.hid);
        allHex = allHex && pieces.has_value();
        if (pieces)
            codes.insert(codes.end(), pieces->begin(), pieces->end());
    }
    // An empty table has no kind to take and is expected as type 3, whatever kind was drawn.
    const std::uint8_t type = keys.empty() ? 3 : static_cast<std::uint8_t>(kind);
    const std::size_t codesAt = type == 3 ? kLegacyKeyCodesOffset : kLegacyDataOffset;

    Request request;
    try {
        request = legacyKeyDataRequest(button, mode, keys, modifiers);
    } catch (const LegacyEncodingError& error) {
        // Malformed text takes precedence: a table that is both malformed and too long must report
        // keyCodeNotHex.
        if (!allHex)
            FUZZ_CHECK(error.reason() == Reason::keyCodeNotHex);
        else
            FUZZ_CHECK(error.reason() == Reason::doesNotFit && codesAt + codes.size() > 64);
        return;
    }
    // The converse of the checks in the handler: a request that came back must have had nothing to
    // refuse.
    FUZZ_CHECK(allHex && codesAt + codes.size() <= 64);

    const Bytes& frame = request.frame;
    FUZZ_CHECK(hasHeader(request, kDirWrite, 0x02, 64) && request.sendCount == 2);
    // Byte 5 is 8 however many codes follow.
    FUZZ_CHECK(frame[4] == button && frame[5] == 8 && frame[6] == mode && frame[7] == type);
    FUZZ_CHECK(allZeroFrom(frame, codesAt + codes.size()));
    const ByteView data = ByteView(frame).subspan(kLegacyDataOffset);
    if (type == 3) {
        // Read back as a reply's keyboard data: the modifier byte, then the
        // non-zero codes in order.
        const LegacyKeyboardData back = _kb(data);
        // The sum is kept unreduced and only its low byte is sent: 80 and 80 add up to 0x100 and
        // read back as 0.
        FUZZ_CHECK(back.modifiers == (modifierSum & 0xFF));
        FUZZ_CHECK(frame[9] == 0);
        // Zero codes are in the frame but the decoder skips them, so 04,00,05 reads back as 04 and
        // 05.
        std::vector<std::string> nonZero;
        for (std::uint8_t code : codes)
            if (code != 0)
                nonZero.push_back(hex2(code));
        FUZZ_CHECK(back.keyHids == nonZero);
    } else {
        for (std::size_t i = 0; i < codes.size(); ++i)
            FUZZ_CHECK(frame[codesAt + i] == codes[i]);
        // Type 1 implies at least one key, and each well-formed text gives at least one code, so
        // codes[0] exists.
        if (type == 1)
            FUZZ_CHECK(_mouse(data) == hex2(codes[0]));
        // The two codes may come from one key or from two; a lone code is covered by the byte
        // comparison above.
        if (type == 2 && codes.size() >= 2)
            FUZZ_CHECK(_consumer(data) == hex2(codes[0]) + "," + hex2(codes[1]));
    }
}

// The bytes of a hexadecimal text: separators dropped, then pairs from the
// start, pairs that are not hex skipped, and a single 0 when none is left.
Bytes expectedHexBytes(const std::u16string& text) {
    // Separators go before pairing, so "1 2" is the single byte 0x12. "1g23" gives only 0x23,
    // since the bad pair is skipped whole.
    std::u16string digits;
    for (char16_t c : text)
        if (c != u' ' && c != u',')
            digits.push_back(c);
    auto value = [](char16_t c) -> int {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        return -1;
    };
    Bytes bytes;
    // An odd last digit has no partner and is dropped: "abc" gives only 0xAB.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        if (value(digits[i]) >= 0 && value(digits[i + 1]) >= 0)
            bytes.push_back(
                static_cast<std::uint8_t>(value(digits[i]) * 16 + value(digits[i + 1])));
    if (bytes.empty())
        bytes.push_back(0);
    return bytes;
}

// Hex mode puts a count before the bytes, text mode a 0 after them. An empty text is a single 0 in
// both, whereas " " in hex mode is not empty and becomes 1, 0.
Bytes expectedEncoding(const std::u16string& text, bool hexMode) {
    if (text.empty())
        return {0};
    Bytes out;
    if (hexMode) {
        const Bytes bytes = expectedHexBytes(text);
        out.push_back(static_cast<std::uint8_t>(bytes.size()));
        out.insert(out.end(), bytes.begin(), bytes.end());
    } else {
        // Characters above 0xFF are cut here, but checkTextData then expects a refusal and never
        // compares these bytes.
        for (char16_t c : text)
            out.push_back(static_cast<std::uint8_t>(c));
        out.push_back(0);
    }
    return out;
}

// A 0 is excluded because the decoder ends a text there, so such a text could not come back whole.
// An empty text passes.
bool isPlainAscii(const std::u16string& text) {
    for (char16_t c : text)
        if (c == 0 || c > 0x7F)
            return false;
    return true;
}

// Builds the expected data block, key-down text first and key-up right behind it, and checks the
// request or the refusal against it.
void checkTextData(FuzzedDataProvider& in, std::uint8_t button, std::uint8_t mode) {
    const bool hexMode = in.ConsumeBool();
    const std::u16string down = makeText(in);
    const std::u16string up = makeText(in);

    bool beyondByte = false;
    for (const std::u16string* text : {&down, &up})
        for (char16_t c : *text)
            beyondByte = beyondByte || c > 0xFF;
    Bytes block = expectedEncoding(down, hexMode);
    const Bytes upBytes = expectedEncoding(up, hexMode);
    block.insert(block.end(), upBytes.begin(), upBytes.end());

    Request request;
    try {
        request = legacyTextDataRequest(button, mode, down, up, hexMode);
    } catch (const LegacyEncodingError& error) {
        // Wide characters matter in text mode only, since hex mode skips them as bad pairs. There
        // they outrank a block that is also too long.
        if (!hexMode && beyondByte)
            FUZZ_CHECK(error.reason() == Reason::characterNotByte);
        else
            FUZZ_CHECK(error.reason() == Reason::doesNotFit && block.size() > kLegacyTextCapacity);
        return;
    }
    FUZZ_CHECK((hexMode || !beyondByte) && block.size() <= kLegacyTextCapacity);

    const Bytes& frame = request.frame;
    FUZZ_CHECK(hasHeader(request, kDirWrite, 0x02, 64) && request.sendCount == 2);
    // Hex mode counts characters as typed, separators included, not decoded bytes: "0a" with an
    // empty key-up text gives 2 / 2 + 1 = 2, while the block 1, 0x0A, 0 has three. In text mode
    // "ab" and "c" give 3 + 2 = 5, the block's size.
    const std::size_t length =
        hexMode ? (down.size() + up.size()) / 2 + 1 : (down.size() + 1) + (up.size() + 1);
    FUZZ_CHECK(frame[4] == button && frame[5] == (length & 0xFF) && frame[6] == mode);
    FUZZ_CHECK(frame[7] == (hexMode ? 5 : 4));
    for (std::size_t i = 0; i < block.size(); ++i)
        FUZZ_CHECK(frame[kLegacyDataOffset + i] == block[i]);
    FUZZ_CHECK(allZeroFrom(frame, kLegacyDataOffset + block.size()));

    // Plain ASCII texts come back unchanged through the reply's text decoder.
    if (!hexMode && isPlainAscii(down) && isPlainAscii(up)) {
        const LegacyTexts back = _lt(ByteView(frame).subspan(kLegacyDataOffset));
        FUZZ_CHECK(back.keyDown == std::string(down.begin(), down.end()));
        FUZZ_CHECK(back.keyUp == std::string(up.begin(), up.end()));
    }
}

} // namespace

// Button and mode are drawn first, then one bit picks keys or texts. Reordering the draws, here or
// in the helpers, changes what a saved input means.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const auto button = in.ConsumeIntegral<std::uint8_t>();
    const auto mode = in.ConsumeIntegral<std::uint8_t>();
    if (in.ConsumeBool())
        checkKeyData(in, button, mode);
    else
        checkTextData(in, button, mode);
    return 0;
}
