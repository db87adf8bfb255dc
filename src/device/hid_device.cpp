// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hid_device.h"

#include "device/frame_tap.h"
#include "device/hid_error.h"
#include "device/hid_io_thread.h"

#include <QCoroFuture>
#include <algorithm>
#include <array>
#include <optional>

namespace pttkeys {

namespace {

// What a call on the I/O thread hands back: exceptions do not cross threads
// through QtConcurrent, so failures travel as text.
struct IoResult {
    std::string error;
    protocol::Bytes bytes;
    bool timedOut = false;
};

constexpr auto kReadSlice = std::chrono::milliseconds(50);

// Whether a read says anything about the device answering: a whole reply
// says it does, a wait that ran out says it does not; a failed read call
// says nothing about the device itself.
std::optional<bool> answerOf(const IoResult& result) {
    // A report that cannot be written or read gets no answer either: to the
    // person it is the same device that does not respond.
    if (result.timedOut || !result.error.empty())
        return false;
    if (result.error.empty() && result.bytes.size() == protocol::kReplySize)
        return true;
    return std::nullopt;
}

} // namespace

HidDevice::HidDevice(HidBackend& backend, HidIoThread& io, HidInterfaceInfo info)
    : backend_(backend), io_(io), info_(std::move(info)) {}

HidDevice::~HidDevice() = default;

QCoro::Task<void> HidDevice::open() {
    if (handle_)
        co_return;
    struct Opened {
        std::shared_ptr<HidHandle> handle;
        std::string error;
        bool denied = false;
    };
    HidBackend* backend = &backend_;
    const std::string path = info_.path;
    auto job = io_.run([backend, path]() -> Opened {
        std::shared_ptr<HidHandle> handle = backend->open(path);
        if (!handle)
            return {nullptr, "Failed to open " + path + ": " + backend->lastError(),
                    backend->lastOpenFailure() == OpenFailure::permissionDenied};
        if (!handle->setNonblocking(true))
            return {nullptr, "Failed to set non-blocking mode: " + handle->lastError(), false};
        return {std::move(handle), {}, false};
    });
    Opened opened = co_await job;
    if (opened.denied)
        throw HidPermissionError(opened.error, info_.path);
    if (!opened.handle)
        throw HidError(opened.error);
    handle_ = std::move(opened.handle);
}

QCoro::Task<void> HidDevice::close() {
    if (!handle_)
        throw HidError(kDeviceNotOpen);
    std::shared_ptr<HidHandle> handle = std::move(handle_);
    // The last reference goes away on the I/O thread, where hid_close runs.
    auto job = io_.run([handle = std::move(handle)]() mutable { handle.reset(); });
    co_await job;
}

void HidDevice::closeNow() {
    handle_.reset();
}

protocol::Bytes fullOutputReport(protocol::ByteView frame) {
    protocol::Bytes report = protocol::toOutputReport(frame);
    if (report.size() < protocol::kFullFrame + 1)
        report.resize(protocol::kFullFrame + 1, 0);
    return report;
}

namespace {

// The blocking halves of a write and a read, run on the I/O thread.
std::string writeNow(HidHandle& handle, const protocol::Bytes& frame) {
    const protocol::Bytes report = fullOutputReport(frame);
    // The message counts the frame as built and its report id; the zeros
    // that fill the report are the HID layer's.
    if (handle.write(report) == -1)
        return "Failed to write " + std::to_string(frame.size() + 1) +
               " bytes. Error: " + handle.lastError();
    return {};
}

// Drops every report already waiting: a late reply to a request that timed
// out, or the second confirmation of a command sent twice. Left there, it
// would be taken as the reply to the request about to be sent. A failure
// here is left for the write to report.
void drainNow(HidHandle& handle) {
    std::array<std::uint8_t, 1024> buffer{};
    // Bounded, so a device that never stops sending cannot hold the request.
    for (int i = 0; i < 256; ++i)
        if (handle.read(buffer, std::chrono::milliseconds(0)) <= 0)
            return;
}

IoResult readNow(HidHandle& handle, const HidIoThread& io, std::chrono::milliseconds timeout) {
    IoResult out;
    std::array<std::uint8_t, 1024> buffer{};
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (out.bytes.size() < protocol::kReplySize) {
        if (io.stopping())
            return out;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            out.error =
                "Timed out after " + std::to_string(timeout.count()) + " ms waiting for a reply";
            out.timedOut = true;
            return out;
        }
        const int n = handle.read(buffer, std::min(left, kReadSlice));
        if (n < 0) {
            out.error = "Failed to receive input report. Error: " + handle.lastError();
            return out;
        }
        const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(n),
                                                       protocol::kReplySize - out.bytes.size());
        out.bytes.insert(out.bytes.end(), buffer.begin(), buffer.begin() + take);
    }
    return out;
}

// A request's whole exchange: drop what is waiting, write every copy, read
// the reply when one is expected.
IoResult exchangeNow(HidHandle& handle, const HidIoThread& io, const protocol::Request& request) {
    // Only before the first copy: the reply follows the request as a whole.
    drainNow(handle);
    for (int i = 0; i < request.sendCount; ++i) {
        std::string error = writeNow(handle, request.frame);
        if (!error.empty())
            return {std::move(error), {}};
    }
    if (!request.expectsReply())
        return {};
    return readNow(handle, io, request.replyTimeout);
}

} // namespace

QCoro::Task<void> HidDevice::write(protocol::Bytes frame) {
    if (!handle_)
        throw HidError(kDeviceNotOpen);
    std::shared_ptr<HidHandle> handle = handle_;
    if (tap_)
        tap_->frameWritten(frame);
    auto job = io_.run([handle, frame = std::move(frame)]() -> IoResult {
        // A write starts a request: whatever came before it answers nothing.
        drainNow(*handle);
        return {writeNow(*handle, frame), {}};
    });
    const IoResult result = co_await job;
    if (!result.error.empty())
        throw HidError(result.error);
}

QCoro::Task<protocol::Bytes> HidDevice::read(std::chrono::milliseconds timeout) {
    if (!handle_)
        throw HidError(kDeviceNotOpen);
    std::shared_ptr<HidHandle> handle = handle_;
    HidIoThread* io = &io_;
    timeout = std::min(timeout, replyWaitLimit_);
    auto job = io_.run([handle, io, timeout]() { return readNow(*handle, *io, timeout); });
    IoResult result = co_await job;
    if (tap_ && !result.bytes.empty())
        tap_->replyRead(result.bytes);
    tellReply(answerOf(result));
    if (!result.error.empty())
        throw HidError(result.error);
    co_return std::move(result.bytes);
}

QCoro::Task<protocol::Bytes> HidDevice::exchange(protocol::Request request) {
    if (!handle_)
        throw HidError(kDeviceNotOpen);
    std::shared_ptr<HidHandle> handle = handle_;
    HidIoThread* io = &io_;
    if (tap_)
        for (int i = 0; i < request.sendCount; ++i)
            tap_->frameWritten(request.frame);
    const bool expectsReply = request.expectsReply();
    request.replyTimeout = std::min(request.replyTimeout, replyWaitLimit_);
    auto job = io_.run([handle, io, request = std::move(request)]() {
        return exchangeNow(*handle, *io, request);
    });
    IoResult result = co_await job;
    // A partial reply (a timeout after some bytes) is shown too.
    if (tap_ && !result.bytes.empty())
        tap_->replyRead(result.bytes);
    if (expectsReply)
        tellReply(answerOf(result));
    if (!result.error.empty())
        throw HidError(result.error);
    co_return std::move(result.bytes);
}

QCoro::Task<std::vector<HidDevice::Outcome>>
HidDevice::exchangeEach(std::vector<protocol::Request> requests) {
    if (!handle_)
        throw HidError(kDeviceNotOpen);
    for (protocol::Request& request : requests)
        request.replyTimeout = std::min(request.replyTimeout, replyWaitLimit_);
    std::shared_ptr<HidHandle> handle = handle_;
    HidIoThread* io = &io_;
    auto job = io_.run([handle, io, requests]() {
        std::vector<IoResult> results;
        for (const protocol::Request& request : requests) {
            results.push_back(exchangeNow(*handle, *io, request));
            if (!results.back().error.empty() || io->stopping())
                break;
        }
        return results;
    });
    const std::vector<IoResult> results = co_await job;
    std::vector<Outcome> outcomes;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const protocol::Request& request = requests[i];
        report(request, results[i].bytes,
               request.expectsReply() ? answerOf(results[i]) : std::nullopt);
        outcomes.push_back({results[i].bytes, results[i].error});
    }
    co_return outcomes;
}

void HidDevice::report(const protocol::Request& request, const protocol::Bytes& reply,
                       std::optional<bool> answered) {
    if (tap_) {
        for (int i = 0; i < request.sendCount; ++i)
            tap_->frameWritten(request.frame);
        if (!reply.empty())
            tap_->replyRead(reply);
    }
    tellReply(answered);
}

void HidDevice::tellReply(std::optional<bool> answered) {
    if (answered && replyListener_)
        replyListener_(*answered);
}

} // namespace pttkeys
