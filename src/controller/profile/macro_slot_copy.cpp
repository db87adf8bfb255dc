// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/macro_slot_copy.h"

#include "controller/device_link.h"
#include "controller/home_controller.h"
#include "controller/logging.h"
#include "protocol/macro_transfer.h"

#include <algorithm>
#include <memory>

namespace pttkeys {

namespace {

// Copies a button's press and release macros between the device and memory, slot by slot. read()
// fetches all 2 * macroLen slots in one queued operation, gathers them in a shared SlotRead and
// splits them in the middle; write() sends the clearing frame and then one frame per step. Both
// treat a list position as the slot number, with macroLen added for the release list. The complete
// flag is set only after the last slot has answered, so a partial read is never taken for a copy.
struct SlotRead {
    std::vector<protocol::MacroEntry> entries;
    bool complete = false;
};

} // namespace

void MacroSlotCopy::trimBlankTail(std::vector<protocol::MacroEntry>& list) {
    // An empty slot that still keeps a delay is not blank and stops the trimming.
    while (!list.empty() && isBlank(list.back()))
        list.pop_back();
}

bool MacroSlotCopy::isBlank(const protocol::MacroEntry& slot) {
    return isEmpty(slot) && slot.delayMs == 0;
}

bool MacroSlotCopy::isEmpty(const protocol::MacroEntry& slot) {
    return slot.reportId == protocol::kReportEmpty && slot.data.empty();
}

void MacroSlotCopy::asCopied(std::vector<protocol::MacroEntry>& list) {
    // Emptied before trimming: a last slot with no report but a delay of 50 becomes blank first
    // and is then dropped with the rest of the tail.
    for (protocol::MacroEntry& slot : list)
        if (isEmpty(slot))
            slot = protocol::MacroEntry(slot.index, protocol::kReportEmpty, 0, 0, {});
    trimBlankTail(list);
}

std::vector<int> MacroSlotCopy::gaps(const std::vector<protocol::MacroEntry>& list) {
    std::vector<int> found;
    // Works on a trimmed copy, so the caller's list stays as it is. Step, blank, step, blank gives
    // {1}.
    std::vector<protocol::MacroEntry> steps = list;
    trimBlankTail(steps);
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (isEmpty(steps[i]))
            found.push_back(static_cast<int>(i));
    return found;
}

QCoro::Task<std::optional<MacroSlotCopy::Lists>> MacroSlotCopy::read(HomeController& home,
                                                                     int button) {
    DeviceLink& link = home.deviceLink();
    const int slotCount = 2 * home.macroLen();
    const std::chrono::milliseconds timeout = link.timing().macroSlotReply;
    // Shared with the operation, which only ever fills it.
    auto result = std::make_shared<SlotRead>();
    auto op = link.runHidOp(
        [&link, button, slotCount, timeout, result](HidDevice& device) -> QCoro::Task<bool> {
            auto opening = link.openHidDevice();
            if (!co_await opening)
                co_return false;
            const auto b = static_cast<std::uint8_t>(button);
            for (int slot = 0; slot < slotCount; ++slot) {
                protocol::Request request = protocol::readMacroSlotRequest(b, slot);
                request.replyTimeout = timeout;
                const QString tag = QStringLiteral("r13c") + QString::number(slot);
                auto exchange = DeviceLink::exchangeIn(device, std::move(request), tag);
                const std::optional<protocol::Bytes> reply = co_await exchange;
                // No reply and a reply that does not parse for this button and slot end the read
                // alike.
                auto entry = reply ? protocol::parseMacroSlotExact(*reply, b, slot) : std::nullopt;
                if (!entry) {
                    logLine(tag + QStringLiteral(": no usable answer"));
                    co_return false;
                }
                // Counts through both lists: with macroLen 8, the third release slot gets index
                // 10.
                entry->index = slot;
                result->entries.push_back(std::move(*entry));
            }
            result->complete = true;
            co_return true;
        });
    co_await op;
    if (!result->complete)
        co_return std::nullopt;
    // The complete flag guarantees slotCount entries here; with fewer, the middle could lie past
    // the end.
    const auto middle = result->entries.begin() + slotCount / 2;
    Lists lists{{result->entries.begin(), middle}, {middle, result->entries.end()}};
    trimBlankTail(lists.press);
    trimBlankTail(lists.release);
    co_return lists;
}

QCoro::Task<bool> MacroSlotCopy::write(HomeController& home, int button, Lists lists) {
    const auto b = static_cast<std::uint8_t>(button);
    const int macroLen = home.macroLen();
    // Must stay the first frame, since clearing later would wipe steps already written.
    std::vector<protocol::Request> frames{protocol::clearMacroSlotsRequest(b, macroLen)};
    for (const auto& [list, first] :
         {std::pair{&lists.press, 0}, std::pair{&lists.release, macroLen}})
        for (std::size_t i = 0; i < list->size(); ++i) {
            protocol::MacroEntry slot = (*list)[i];
            if (isEmpty(slot))
                continue;
            // The position decides the slot, whatever index the entry came with, so a press list
            // must not be longer than macroLen or its tail would land in the release slots.
            slot.index = first + static_cast<int>(i);
            slot.dataLength = static_cast<int>(slot.data.size());
            frames.push_back(protocol::writeMacroEntryRequest(b, slot));
        }
    // Stops at the first frame that did not go out: the rest would land on a
    // half-written button all the same, and the caller reports the failure.
    for (protocol::Request& frame : frames) {
        auto sending = home.deviceLink().send(std::move(frame), QStringLiteral("w13"));
        if (!co_await sending)
            co_return false;
    }
    co_return true;
}

} // namespace pttkeys
