// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/frame.h"

#include <algorithm>
#include <stdexcept>

namespace pttkeys::protocol {

// Builds request frames from command descriptions and wraps finished frames as output reports. The
// overload for a braced list only views its values and forwards to the span overload, which checks
// the sizes, zero-fills the frame, places header and payload, and carries over the send count and
// reply timeout.
Request makeRequest(const Command& command, ByteView payload) {
    if (command.length < kPayloadOffset || command.length > kFullFrame)
        throw std::length_error("frame length out of range");
    // The check above keeps this subtraction from wrapping below zero. A 6-byte frame has room for
    // 2 payload bytes.
    if (payload.size() > command.length - kPayloadOffset)
        throw std::length_error("payload does not fit the frame");
    Request request;
    request.frame.assign(command.length, 0);
    request.frame[0] = kMagic0;
    request.frame[1] = kMagic1;
    request.frame[2] = command.direction;
    request.frame[3] = command.code;
    std::copy(payload.begin(), payload.end(), request.frame.begin() + kPayloadOffset);
    request.sendCount = command.sendCount;
    request.replyTimeout = command.replyTimeout;
    return request;
}

Request makeRequest(const Command& command, std::initializer_list<std::uint8_t> payload) {
    return makeRequest(command, ByteView(payload.begin(), payload.size()));
}

Bytes toOutputReport(ByteView frame) {
    Bytes report;
    report.reserve(frame.size() + 1);
    report.push_back(kOutputReportId);
    report.insert(report.end(), frame.begin(), frame.end());
    return report;
}

} // namespace pttkeys::protocol
