// SPDX-License-Identifier: GPL-3.0-or-later
// Macro steps: the slot read reply (0x13 read), the step decoder behind it,
// the 32-bit big-endian reader, and the frames that write steps back. A
// reply is taken only for the button and slot asked for, a step takes
// exactly the bytes its length byte names, and every step frame decodes back
// to the step it was built from, as the bytes the device gets.
#include "frame_checks.h"
#include "fuzz_check.h"
#include "protocol/macro_entry.h"
#include "protocol/macro_transfer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>
#include <stdexcept>
#include <vector>

using namespace pttkeys::protocol;
using namespace pttkeys::fuzz;

namespace {

constexpr std::uint8_t kMacroCommand = 0x13;

std::uint32_t bigEndian32(ByteView bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 |
           static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 3]);
}

int low8(long long value) {
    return static_cast<int>(value & 0xFF);
}

// The step a reply stands for, stated from the reply layout: slot 7, report
// 8, delay 9..12, length 13 kept in 1..8, data from 14.
void checkStep(ByteView reply) {
    const std::size_t size = reply.size();
    const auto entry = MacroEntry::fromResponse(reply);
    if (size < 13) {
        FUZZ_CHECK(!entry);
        return;
    }
    const bool noLength = size == 13;
    const int length = noLength ? (reply[8] == kReportKeyboard        ? 8
                                   : reply[8] == kReportAbsoluteMouse ? 6
                                                                      : 2)
                                : std::clamp<int>(reply[13], 1, kMaxMacroData);
    if (!noLength && size < 14 + static_cast<std::size_t>(length)) {
        FUZZ_CHECK(!entry); // the reply ends inside the data
        return;
    }
    FUZZ_CHECK(entry.has_value());
    FUZZ_CHECK(entry->index == reply[7] && entry->reportId == reply[8]);
    FUZZ_CHECK(entry->delayMs == bigEndian32(reply, 9));
    FUZZ_CHECK(entry->dataLength == length);
    FUZZ_CHECK(entry->data.size() == static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        FUZZ_CHECK(entry->data[static_cast<std::size_t>(i)] ==
                   (noLength ? 0 : reply[14 + static_cast<std::size_t>(i)]));
}

// The offset read from comes from the input: mostly near its end, and past
// every size when byte 1 is 0xFF (an offset whose sum with 4 wraps around).
void checkBigEndian(ByteView bytes) {
    std::size_t offset = bytes.empty() ? 0 : bytes[0] % (bytes.size() + 5);
    if (byteAt(bytes, 1) == 0xFF)
        offset = std::numeric_limits<std::size_t>::max() - offset % 4;
    const bool fits = offset <= bytes.size() && bytes.size() - offset >= 4;
    try {
        const std::uint32_t value = MacroEntry::_be32(bytes, offset);
        FUZZ_CHECK(fits && value == bigEndian32(bytes, offset));
    } catch (const std::out_of_range&) {
        FUZZ_CHECK(!fits);
    }
}

// The step decoded from a step frame: what the device stores, seen the way a
// later read gives it back (the frame's payload from the button on becomes
// the reply's data).
MacroEntry echoed(const Request& write) {
    const auto back = MacroEntry::fromResponse(
        replyWithData(kMacroCommand, ByteView(write.frame).subspan(kPayloadOffset)));
    FUZZ_CHECK(back.has_value());
    return *back;
}

// What a step becomes on the wire: every field as its low 8 bits (the delay
// as 32), the length kept in 1..8 and only that many data bytes.
MacroEntry asStored(const MacroEntry& entry) {
    MacroEntry stored(low8(entry.index), low8(entry.reportId),
                      std::clamp(low8(entry.dataLength), 1, kMaxMacroData),
                      entry.delayMs & 0xFFFFFFFFLL, {});
    for (int i = 0; i < stored.dataLength; ++i) {
        const auto at = static_cast<std::size_t>(i);
        stored.data.push_back(at < entry.data.size() ? low8(entry.data[at]) : 0);
    }
    return stored;
}

void checkSlotReply(ByteView reply, std::uint8_t button, int slot) {
    const MacroSlotReply parsed = parseMacroSlotReply(reply, button, slot);
    const bool accepted = goodReply(reply, kDirRead, kMacroCommand) && reply.size() >= 9 &&
                          reply[6] == button && reply[7] == low8(slot);
    if (!accepted) {
        FUZZ_CHECK(parsed.status == MacroSlotStatus::rejected);
        return;
    }
    const auto entry = MacroEntry::fromResponse(reply);
    if (reply[8] == kReportEmpty) {
        FUZZ_CHECK(parsed.status == MacroSlotStatus::endOfList);
        return;
    }
    if (!entry) {
        FUZZ_CHECK(parsed.status == MacroSlotStatus::undecodable);
        return;
    }
    FUZZ_CHECK(parsed.status == MacroSlotStatus::step && parsed.entry == *entry);

    // A step read from the device goes back unchanged when it is written.
    const Request write = writeMacroEntryRequest(button, parsed.entry);
    FUZZ_CHECK(hasHeader(write, kDirWrite, kMacroCommand, 64) && write.frame[4] == button);
    FUZZ_CHECK(allZeroFrom(write.frame, 12 + static_cast<std::size_t>(entry->dataLength)));
    FUZZ_CHECK(echoed(write) == *entry);
}

void checkFrame(const Request& write, std::uint8_t button, const MacroEntry& entry,
                std::size_t length) {
    FUZZ_CHECK(hasHeader(write, kDirWrite, kMacroCommand, length) && !write.expectsReply());
    const auto values = entry.toBytes(button);
    for (std::size_t i = 0; i < values.size(); ++i)
        FUZZ_CHECK(write.frame[kPayloadOffset + i] == low8(values[i]));
    FUZZ_CHECK(allZeroFrom(write.frame, kPayloadOffset + values.size()));
    FUZZ_CHECK(echoed(write) == asStored(entry));
}

MacroEntry anyEntry(FuzzedDataProvider& input) {
    MacroEntry entry(input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>(),
                     input.ConsumeIntegral<int>(), input.ConsumeIntegral<std::int64_t>(), {});
    const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(0, 12);
    for (std::size_t i = 0; i < count; ++i)
        entry.data.push_back(input.ConsumeIntegral<int>());
    return entry;
}

// Step encoding as the table gives it, then both step frames.
void checkEncoding(FuzzedDataProvider& input) {
    const auto button = input.ConsumeIntegral<std::uint8_t>();
    const MacroEntry entry = anyEntry(input);
    const auto values = entry.toBytes(button);
    const auto delay = static_cast<std::uint32_t>(entry.delayMs);
    FUZZ_CHECK(values[0] == button && values[1] == entry.index && values[2] == entry.reportId);
    FUZZ_CHECK(values[3] == static_cast<int>(delay >> 24) &&
               values[4] == static_cast<int>(delay >> 16 & 0xFF) &&
               values[5] == static_cast<int>(delay >> 8 & 0xFF) &&
               values[6] == static_cast<int>(delay & 0xFF));
    FUZZ_CHECK(values[7] == entry.dataLength);
    for (std::size_t i = 0; i < 8; ++i) // all eight data positions, whatever the length says
        FUZZ_CHECK(values[8 + i] == (i < entry.data.size() ? entry.data[i] : 0));
    checkFrame(writeMacroEntryRequest(button, entry), button, entry, 64);
    checkFrame(compactMacroEntryRequest(button, entry), button, entry, 20);
}

// The slot reads of a button and the frames that replace both its macros.
void checkTransfer(FuzzedDataProvider& input) {
    const auto button = input.ConsumeIntegral<std::uint8_t>();
    const int macroLen = input.ConsumeIntegral<std::uint8_t>(); // as the device reports it
    const std::vector<Request> reads = readMacroSlotRequests(button, macroLen);
    FUZZ_CHECK(reads.size() == 2 * static_cast<std::size_t>(macroLen));
    for (std::size_t slot = 0; slot < reads.size(); ++slot) {
        FUZZ_CHECK(hasHeader(reads[slot], kDirRead, kMacroCommand, 64) &&
                   reads[slot].expectsReply());
        FUZZ_CHECK(reads[slot].frame[4] == button && reads[slot].frame[5] == low8(slot));
        FUZZ_CHECK(allZeroFrom(reads[slot].frame, 6));
    }

    std::vector<MacroEntry> lists[2];
    for (auto& list : lists) {
        const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(0, 9);
        for (std::size_t i = 0; i < count; ++i)
            list.push_back(anyEntry(input));
    }
    const std::vector<Request> writes = writeAllMacroRequests(button, macroLen, lists[0], lists[1]);
    FUZZ_CHECK(!writes.empty() && hasHeader(writes[0], kDirWrite, kMacroCommand, 64));
    FUZZ_CHECK(writes[0].frame[4] == button && writes[0].frame[5] == low8(2 * macroLen) &&
               allZeroFrom(writes[0].frame, 6));
    std::size_t next = 1;
    for (int list = 0; list < 2; ++list) {
        const int firstSlot = list == 0 ? 0 : macroLen;
        for (std::size_t i = 0; i < lists[list].size(); ++i) {
            if (lists[list][i].dataLength < 1)
                continue; // steps without data are not written
            FUZZ_CHECK(next < writes.size());
            MacroEntry numbered = lists[list][i];
            numbered.index = firstSlot + static_cast<int>(i);
            checkFrame(writes[next++], button, numbered, 64);
        }
    }
    FUZZ_CHECK(next == writes.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView reply(data, size);
    checkStep(reply);
    checkBigEndian(reply);
    // Bytes 1 and 2 are not examined by the decoder: they pick the button
    // and slot asked for, so both matching and mismatching echoes occur.
    checkSlotReply(reply, byteAt(reply, 2), byteAt(reply, 1));
    if (size >= 8)
        checkSlotReply(reply, reply[6], reply[7] + 256 * (byteAt(reply, 1) & 3));

    FuzzedDataProvider input(data, size);
    checkEncoding(input);
    checkTransfer(input);
    return 0;
}
