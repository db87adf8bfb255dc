// SPDX-License-Identifier: GPL-3.0-or-later
#include "emulator/device_firmware.h"

#include <algorithm>

namespace pttkeys::emulator {

namespace {
constexpr std::size_t kReportSize = 64;
constexpr std::uint8_t kInputReportId = 4;
} // namespace

// The report is recorded before any check, so malformed and unanswered ones also show up in
// received(). The lock is held through handleFrame(); the mutex is recursive, so a handler may
// call the locking accessors.
std::vector<Bytes> DeviceFirmware::receive(ByteView outputReport) {
    std::lock_guard lock(mutex_);
    received_.emplace_back(outputReport.begin(), outputReport.end());
    if (outputReport.size() < 5)
        return {};
    Bytes frame(outputReport.begin() + 1, outputReport.end());
    // Pads a short frame but never cuts a longer one: a 5-byte report leaves 4 frame bytes, filled
    // up to 64.
    frame.resize(std::max(frame.size(), kReportSize), 0);
    if (frame[0] != 0x72 || frame[1] != 0x73)
        return {};
    std::vector<Bytes> replies = handleFrame(frame);
    // Checked only after handleFrame(), so a silent device still acts on the frame and just loses
    // its replies.
    if (faults_.silent)
        return {};
    for (Bytes& r : replies)
        r = applyFaults(std::move(r));
    return replies;
}

std::vector<Bytes> DeviceFirmware::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<Bytes> DeviceFirmware::receivedFrames() const {
    std::lock_guard lock(mutex_);
    std::vector<Bytes> frames;
    for (const Bytes& report : received_) {
        // An empty report has no id to skip, and stepping past its end would be undefined.
        Bytes frame(report.begin() + (report.empty() ? 0 : 1), report.end());
        frame.resize(std::max(frame.size(), kReportSize), 0);
        frames.push_back(std::move(frame));
    }
    return frames;
}

void DeviceFirmware::clearReceived() {
    std::lock_guard lock(mutex_);
    received_.clear();
}

Faults DeviceFirmware::faults() const {
    std::lock_guard lock(mutex_);
    return faults_;
}

void DeviceFirmware::setFaults(const Faults& faults) {
    std::lock_guard lock(mutex_);
    faults_ = faults;
}

Bytes DeviceFirmware::reply(std::uint8_t direction, std::uint8_t command, std::uint8_t status,
                            ByteView data) {
    Bytes out(kReportSize, 0);
    out[0] = kInputReportId;
    out[1] = 0x72;
    out[2] = 0x73;
    out[3] = direction;
    out[4] = command;
    out[5] = status;
    // Six header bytes leave room for 58 data bytes; anything beyond is dropped.
    std::copy_n(data.begin(), std::min(data.size(), kReportSize - 6), out.begin() + 6);
    return out;
}

Bytes DeviceFirmware::reply(std::uint8_t direction, std::uint8_t command, std::uint8_t status,
                            std::initializer_list<std::uint8_t> data) {
    // The explicit ByteView selects the other overload; passing `data` itself would call this one
    // again without end.
    return reply(direction, command, status, ByteView(data.begin(), data.size()));
}

Bytes DeviceFirmware::applyFaults(Bytes r) const {
    if (faults_.garbage) {
        // A fixed seed makes the bytes repeatable: 0x5A gives 90 * 37 + 11 = 3341, which is 0x0D
        // in eight bits.
        std::uint8_t x = 0x5A;
        for (auto& b : r)
            b = x = static_cast<std::uint8_t>(x * 37 + 11);
    }
    if (faults_.badStatus && r.size() > 5)
        r[5] = 1;
    if (faults_.wrongCommand && r.size() > 4)
        r[4] = static_cast<std::uint8_t>(r[4] + 1);
    // Cutting comes last because the faults combine: the five bytes kept end with the command, so
    // a bad status set above is lost.
    if (faults_.shortReplies)
        r.resize(5);
    return r;
}

} // namespace pttkeys::emulator
