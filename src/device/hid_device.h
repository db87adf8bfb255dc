#pragma once

#include "device/hid_backend.h"
#include "protocol/frame.h"

#include <QCoroTask>
#include <memory>

namespace pttkeys {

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
    // One write of report id 4 + frame (frame length + 1 bytes).
    QCoro::Task<void> write(protocol::Bytes frame);
    // Collects the first 64 bytes that arrive, across reports if need be.
    QCoro::Task<protocol::Bytes> read(std::chrono::milliseconds timeout);

    // Closes at once on the calling thread; only for shutdown, when the I/O
    // thread has already stopped.
    void closeNow();

private:
    HidBackend& backend_;
    HidIoThread& io_;
    HidInterfaceInfo info_;
    std::shared_ptr<HidHandle> handle_;
};

// Writes a request as often as it is sent and, when it expects a reply,
// reads it with the request's timeout. Returns the reply (empty when none is
// expected).
QCoro::Task<protocol::Bytes> transfer(HidDevice& device, protocol::Request request);

} // namespace pttkeys
