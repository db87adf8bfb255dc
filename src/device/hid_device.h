// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/hid_backend.h"
#include "protocol/frame.h"

#include <QCoroTask>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pttkeys {

class FrameTap;
class HidIoThread;

// The device handle the controller owns: one chosen interface, open or
// closed. Every call that touches the HID layer runs on the I/O thread and is
// awaited here; failures throw HidError with the text the log shows.
class HidDevice {
public:
    HidDevice(HidBackend& backend, HidIoThread& io, HidInterfaceInfo info);
    ~HidDevice();
    HidDevice(const HidDevice&) = delete;
    HidDevice& operator=(const HidDevice&) = delete;

    const HidInterfaceInfo& info() const { return info_; }
    bool isOpen() const { return handle_ != nullptr; }

    // Opens by path and switches to non-blocking mode.
    QCoro::Task<void> open();
    // Throws "Device is not open." when it is not.
    QCoro::Task<void> close();
    // Drops any report already waiting, so the next read answers this write.
    // One write of the full output report: report id 4, the frame, and zero
    // bytes up to the report's 64 data bytes. hidraw would pass a short
    // write on as a short report, so the padding is done here, as the HID
    // layer on Windows does it.
    QCoro::Task<void> write(protocol::Bytes frame);
    // Collects the first 64 bytes that arrive, across reports if need be.
    QCoro::Task<protocol::Bytes> read(std::chrono::milliseconds timeout);
    // Drops any report already waiting, then the writes of a request and,
    // when it expects one, the read of its
    // reply, as one job on the I/O thread: a busy UI thread between the
    // write and the read cannot delay picking up the reply. Returns the
    // reply (empty when none is expected).
    QCoro::Task<protocol::Bytes> exchange(protocol::Request request);

    // One request's part of exchangeEach.
    struct Outcome {
        protocol::Bytes reply; // what was read, even of a reply cut short
        std::string error;     // empty when the exchange went well
    };
    // The exchanges of several requests, one after another, as one job on
    // the I/O thread: each request goes out as soon as the reply before it
    // is in, not when the window's thread next gets to it. Stops after the
    // first exchange that fails; there is an outcome for each request sent.
    QCoro::Task<std::vector<Outcome>> exchangeEach(std::vector<protocol::Request> requests);

    // Every frame handed to the HID layer and every reply read is shown to
    // `tap` (on the calling thread, before the write and after the read).
    void setTap(FrameTap* tap) { tap_ = tap; }
    // Told, on the calling thread, whether each awaited reply came: true
    // when all of its bytes arrived, false when the wait timed out.
    void setReplyListener(std::function<void(bool answered)> listener) {
        replyListener_ = std::move(listener);
    }
    // No reply is waited for longer than this, whatever its request allows.
    void setReplyWaitLimit(std::chrono::milliseconds limit) { replyWaitLimit_ = limit; }

    // Closes at once on the calling thread; only for shutdown, when the I/O
    // thread has already stopped.
    void closeNow();

private:
    void tellReply(std::optional<bool> answered);
    // Shows a finished exchange to the tap and the reply listener.
    void report(const protocol::Request& request, const protocol::Bytes& reply,
                std::optional<bool> answered);

    HidBackend& backend_;
    HidIoThread& io_;
    HidInterfaceInfo info_;
    std::shared_ptr<HidHandle> handle_;
    FrameTap* tap_ = nullptr;
    std::function<void(bool)> replyListener_;
    std::chrono::milliseconds replyWaitLimit_ = std::chrono::milliseconds::max();
};

// The output report as it goes to the HID layer: report id 4, the frame,
// zero bytes up to 64 data bytes (a longer frame is left as it is).
protocol::Bytes fullOutputReport(protocol::ByteView frame);

} // namespace pttkeys
