// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/legacy_get.h"

#include "protocol/commands.h"

namespace pttkeys::protocol {

namespace {

// Reads a byte that the data type requires; a reply that ends too early raises LegacyFormatError
// instead of reading past the view.
std::uint8_t dataByte(ByteView data, std::size_t index) {
    if (index >= data.size())
        throw LegacyFormatError("reply too short: no data byte " + std::to_string(index));
    return data[index];
}

} // namespace

Request legacyGetRequest(std::uint8_t buttonNumber, std::uint8_t workMode) {
    // The 0 takes the place where the download frame carries its length byte.
    return makeRequest(commands::legacyGet, {buttonNumber, 0, workMode});
}

bool answersLegacyGet(const ReceiveReportEntity& header) {
    return header.direction == kDirRead && header.command == kLegacyGetCode;
}

ByteView legacyReplyData(ByteView reply) {
    // A reply of exactly 9 bytes is header only. On empty data _mouse, _consumer and _kb throw,
    // while _lt returns two empty texts.
    if (reply.size() <= kLegacyReplyDataOffset)
        return {};
    return reply.subspan(kLegacyReplyDataOffset);
}

std::string hex2(std::uint8_t value) {
    static constexpr char digits[] = "0123456789abcdef";
    // 0xE9 splits into 14 and 9 and gives "e9".
    return {digits[value >> 4], digits[value & 0xF]};
}

std::string _mouse(ByteView data) {
    return hex2(dataByte(data, 0));
}

std::string _consumer(ByteView data) {
    return hex2(dataByte(data, 0)) + "," + hex2(dataByte(data, 1));
}

std::vector<std::string> _procMod(std::uint8_t modifiers) {
    std::vector<std::string> hids;
    for (int bit = 0; bit < 8; ++bit)
        if (modifiers & (1u << bit))
            hids.push_back(hex2(static_cast<std::uint8_t>(1u << bit)));
    return hids;
}

LegacyKeyboardData _kb(ByteView data) {
    LegacyKeyboardData out;
    out.modifiers = dataByte(data, 0);
    // Starts after the modifier byte: 05 00 04 00 1A gives modifiers 5 and the keys "04" and "1a".
    for (std::size_t i = 1; i < data.size(); ++i)
        if (data[i] != 0)
            out.keyHids.push_back(hex2(data[i]));
    return out;
}

LegacyTexts _lt(ByteView data) {
    std::string pieces[2];
    std::size_t piece = 0;
    // Stops after the second 0, which keeps the index inside pieces and ignores the fill behind
    // the texts. 61 62 00 63 00 gives "ab" and "c"; a text cut off by the end of the data keeps
    // what arrived.
    for (std::size_t i = 0; i < data.size() && piece < 2; ++i) {
        const std::uint8_t byte = data[i];
        if (byte == 0) {
            ++piece;
            continue;
        }
        pieces[piece].push_back(static_cast<char>(byte));
    }
    return {pieces[0], pieces[1]};
}

} // namespace pttkeys::protocol
