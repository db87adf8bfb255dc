// SPDX-License-Identifier: GPL-3.0-or-later
// The legacy reply decoded the way the legacy get does: header, then the
// data by its type. Every code comes out as two lower-case hex digits that
// read back as the byte sent; texts are ASCII without their 0 ends; a reply
// that cannot be decoded fails with LegacyFormatError and nothing else.
#include "fuzz_check.h"
#include "protocol/frame.h"
#include "protocol/legacy_download.h"
#include "protocol/legacy_get.h"
#include "protocol/receive_report_entity.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace pttkeys::protocol;

namespace {

bool isHex2(const std::string& text) {
    if (text.size() != 2)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// The byte a two-digit code text stands for, read back by the download's
// own parser so both directions are held to the same form.
std::uint8_t codeOf(const std::string& hid) {
    FUZZ_CHECK(isHex2(hid));
    const Bytes parsed = parseHidCodes(hid);
    FUZZ_CHECK(parsed.size() == 1);
    return parsed[0];
}

void checkMouse(ByteView data) {
    FUZZ_CHECK(codeOf(_mouse(data)) == data[0]);
}

void checkConsumer(ByteView data) {
    const std::string hid = _consumer(data);
    FUZZ_CHECK(hid.size() == 5 && hid[2] == ',');
    FUZZ_CHECK(codeOf(hid.substr(0, 2)) == data[0]);
    FUZZ_CHECK(codeOf(hid.substr(3)) == data[1]);
}

void checkKeyboard(ByteView data) {
    const LegacyKeyboardData keyboard = _kb(data);
    FUZZ_CHECK(keyboard.modifiers == data[0]);
    unsigned bits = 0;
    for (const std::string& hid : _procMod(keyboard.modifiers)) {
        const std::uint8_t bit = codeOf(hid);
        FUZZ_CHECK(bit != 0 && (bit & (bit - 1)) == 0); // exactly one bit
        FUZZ_CHECK((bits & bit) == 0);                  // each bit once, lowest first
        FUZZ_CHECK(bit > bits);
        bits |= bit;
    }
    FUZZ_CHECK(bits == keyboard.modifiers);
    // The key codes are the non-zero bytes after the modifier byte, in order.
    std::size_t next = 0;
    for (std::size_t i = 1; i < data.size(); ++i) {
        if (data[i] == 0)
            continue;
        FUZZ_CHECK(next < keyboard.keyHids.size());
        FUZZ_CHECK(codeOf(keyboard.keyHids[next++]) == data[i]);
    }
    FUZZ_CHECK(next == keyboard.keyHids.size());
}

void checkTexts(ByteView data) {
    const LegacyTexts texts = _lt(data);
    for (const std::string* text : {&texts.keyDown, &texts.keyUp})
        for (char c : *text)
            FUZZ_CHECK(c != 0); // a text ends at its first 0; 0x80..0xFF are Latin-1
    // The key-down text is the data up to its first 0; the key-up text
    // follows that 0.
    FUZZ_CHECK(texts.keyDown.size() <= data.size());
    FUZZ_CHECK(std::string(data.begin(),
                           data.begin() + static_cast<std::ptrdiff_t>(texts.keyDown.size())) ==
               texts.keyDown);
    const std::size_t upAt = texts.keyDown.size() + 1;
    if (upAt > data.size()) {
        FUZZ_CHECK(texts.keyUp.empty());
        return;
    }
    FUZZ_CHECK(data[upAt - 1] == 0);
    FUZZ_CHECK(texts.keyUp.size() <= data.size() - upAt);
    FUZZ_CHECK(std::string(data.begin() + static_cast<std::ptrdiff_t>(upAt),
                           data.begin() + static_cast<std::ptrdiff_t>(upAt + texts.keyUp.size())) ==
               texts.keyUp);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView reply(data, size);
    const auto header = ReceiveReportEntity::fromList(reply);
    if (!header || !answersLegacyGet(*header))
        return 0;
    const ByteView payload = legacyReplyData(reply);
    FUZZ_CHECK(payload.size() == size - kLegacyReplyDataOffset);
    FUZZ_CHECK(payload.empty() || payload.data() == data + kLegacyReplyDataOffset);

    // The decoders refuse a reply that lacks the bytes they need, so the
    // type of data promised need not match what arrived.
    const std::size_t needed[] = {0, 1, 2, 1, 0};
    const std::uint8_t type = header->dataType;
    try {
        switch (type) {
        case 1:
            checkMouse(payload);
            break;
        case 2:
            checkConsumer(payload);
            break;
        case 3:
            checkKeyboard(payload);
            break;
        case 4:
            checkTexts(payload);
            break;
        default:
            break;
        }
        FUZZ_CHECK(type == 0 || type > 4 || payload.size() >= needed[type]);
    } catch (const LegacyFormatError&) {
        // Only a key record too short for its type is refused; texts are
        // read as Latin-1, so every byte of them stands for a character.
        const bool tooShort = type >= 1 && type <= 3 && payload.size() < needed[type];
        FUZZ_CHECK(tooShort);
    }
    return 0;
}
