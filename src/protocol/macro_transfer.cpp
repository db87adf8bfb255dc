// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/macro_transfer.h"

#include "protocol/commands.h"
#include "protocol/reply.h"

#include <algorithm>

namespace pttkeys::protocol {

using namespace reply;

namespace {
// Builds the frames that read, clear and write a button's macro slots, and decodes the replies to
// slot reads. Writing runs from a `MacroEntry` through `toBytes` and `low8` into a payload; the
// full and the compact write differ only in the command they pass to `entryRequest`. Reading has
// two decoders: `parseMacroSlotReply` classifies the answer for the editor, while
// `parseMacroSlotExact` keeps the slot as it is stored. Nothing is sent here, so the caller has to
// keep the order of the returned lists.
constexpr std::size_t kMinSlotReply = 9;

std::uint8_t low8(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

Request entryRequest(const Command& command, std::uint8_t button, const MacroEntry& entry) {
    const auto values = entry.toBytes(button);
    // Sized up front because the transform writes into existing elements. A movement of -5 becomes
    // byte 251.
    Bytes payload(values.size());
    std::transform(values.begin(), values.end(), payload.begin(), low8);
    return makeRequest(command, payload);
}

void appendSteps(std::vector<Request>& out, std::uint8_t button,
                 const std::vector<MacroEntry>& entries, int firstSlot) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A skipped step still uses up its number: if the second of three press steps has no data,
        // slots 0 and 2 are written.
        if (entries[i].dataLength < 1)
            continue;
        // Numbering a copy leaves the caller's list unchanged.
        MacroEntry numbered = entries[i];
        numbered.index = firstSlot + static_cast<int>(i);
        out.push_back(writeMacroEntryRequest(button, numbered));
    }
}
} // namespace

Request readMacroSlotRequest(std::uint8_t button, int slot) {
    return makeRequest(commands::readMacroData, {button, low8(slot)});
}

std::vector<Request> readMacroSlotRequests(std::uint8_t button, int macroLen) {
    std::vector<Request> requests;
    for (int slot = 0; slot < 2 * macroLen; ++slot)
        requests.push_back(readMacroSlotRequest(button, slot));
    return requests;
}

MacroSlotReply parseMacroSlotReply(ByteView reply, std::uint8_t button, int slot) {
    // The echo is one byte, so the requested slot is reduced the same way before the comparison.
    if (!_ok(reply, kDirRead, commands::readMacroData.code) || reply.size() < kMinSlotReply ||
        _d(reply, 0) != button || _d(reply, 1) != low8(slot))
        return {};
    // Checked before decoding, because a 9-byte reply is enough to mark an empty slot while
    // `fromResponse` needs 13.
    if (_d(reply, 2) == kReportEmpty)
        return {MacroSlotStatus::endOfList, {}};
    std::optional<MacroEntry> entry = MacroEntry::fromResponse(reply);
    if (!entry)
        return {MacroSlotStatus::undecodable, {}};
    return {MacroSlotStatus::step, std::move(*entry)};
}

std::optional<MacroEntry> parseMacroSlotExact(ByteView reply, std::uint8_t button, int slot) {
    // Reply bytes: 7 slot, 8 report, 9..12 delay, 13 length, data from 14.
    constexpr std::size_t kLengthByte = 13;
    constexpr std::size_t kDataByte = 14;
    // Byte 13 has to be present here; unlike `fromResponse`, no length is assumed for a 13-byte
    // reply.
    if (!_ok(reply, kDirRead, commands::readMacroData.code) || reply.size() <= kLengthByte ||
        _d(reply, 0) != button || _d(reply, 1) != low8(slot))
        return std::nullopt;
    // A length of 0 puts `end` at 14, which gives an empty data list.
    const int length = std::min<int>(reply[kLengthByte], kMaxMacroData);
    const std::size_t end = kDataByte + static_cast<std::size_t>(length);
    if (reply.size() < end)
        return std::nullopt;
    MacroEntry entry(reply[7], reply[8], length, MacroEntry::_be32(reply, 9),
                     std::vector<int>(reply.begin() + kDataByte,
                                      reply.begin() + static_cast<std::ptrdiff_t>(end)));
    return entry;
}

Request clearMacroSlotsRequest(std::uint8_t button, int macroLen) {
    // With macroLen 10 the slots are 0..19 and the count sent is 20.
    return makeRequest(commands::writeMacroData, {button, low8(2 * macroLen)});
}

Request writeMacroEntryRequest(std::uint8_t button, const MacroEntry& entry) {
    return entryRequest(commands::writeMacroData, button, entry);
}

Request compactMacroEntryRequest(std::uint8_t button, const MacroEntry& entry) {
    return entryRequest(commands::writeMacroDataCompact, button, entry);
}

void renumberMacroEntries(std::vector<MacroEntry>& entries, int firstSlot) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].index = firstSlot + static_cast<int>(i);
}

std::vector<Request> writeAllMacroRequests(std::uint8_t button, int macroLen,
                                           const std::vector<MacroEntry>& press,
                                           const std::vector<MacroEntry>& release) {
    // The clearing frame has to come first: the device empties both lists on it, so sent later it
    // would erase the steps.
    std::vector<Request> requests{clearMacroSlotsRequest(button, macroLen)};
    appendSteps(requests, button, press, 0);
    // With macroLen 10 the third release step goes to slot 12. A press list longer than macroLen
    // would run into these slots, so the caller keeps it within that length.
    appendSteps(requests, button, release, macroLen);
    return requests;
}

} // namespace pttkeys::protocol
