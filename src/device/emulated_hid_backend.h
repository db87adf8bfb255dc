// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/hid_backend.h"
#include "emulator/emulated_device.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace pttkeys {

// Puts the firmware emulator behind the HID layer's interface, with latency
// and unplugging, so the controller cannot tell it from a real device.
class EmulatedHidBackend : public HidBackend {
public:
    EmulatedHidBackend() = default;

    // Attaches a device; returns its index. Thread-safe.
    std::size_t attach(emulator::EmulatedDevice device);
    void detach(std::size_t index);
    void reattach(std::size_t index);
    bool isAttached(std::size_t index) const;
    // The firmware of an attached device (null for an index never attached).
    std::shared_ptr<emulator::DeviceFirmware> firmware(std::size_t index) const;

    // Called on the writing thread after a device has taken an output
    // report, with the device's index: the demo keeps its state from it.
    void setWriteObserver(std::function<void(std::size_t)> observer);

    // Delay between a request and the device's reply.
    void setLatency(std::chrono::milliseconds latency);
    // Queues an input report that the device sends on its own (a stale reply).
    void injectInputReport(std::size_t index, protocol::Bytes report);

    // Lengths of the raw writes a device received, report id included, in
    // order: what the HID layer was handed, before any frame is decoded.
    std::vector<std::size_t> rawWriteLengths(std::size_t index) const;

    int enumerateCount() const;
    // Product ids asked for, in order, since the backend was made.
    std::vector<std::uint16_t> enumeratedProductIds() const;

    std::vector<HidInterfaceInfo> enumerate(std::uint16_t vendorId,
                                            std::uint16_t productId) override;
    std::unique_ptr<HidHandle> open(const std::string& path) override;
    std::string lastError() override;
    OpenFailure lastOpenFailure() override;

private:
    friend class EmulatedHidHandle;
    struct Slot {
        emulator::EmulatedDevice device;
        bool attached = true;
        int framesWritten = 0;
        std::vector<std::size_t> writeLengths;
        std::deque<std::pair<std::chrono::steady_clock::time_point, protocol::Bytes>> pending;
    };

    int writeTo(std::size_t index, std::size_t interface, protocol::ByteView report);
    int readFrom(std::size_t index, std::size_t interface, std::span<std::uint8_t> buffer,
                 std::chrono::milliseconds timeout);

    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Slot> slots_;
    std::chrono::milliseconds latency_{0};
    std::function<void(std::size_t)> writeObserver_;
    std::string lastError_;
    OpenFailure lastOpenFailure_ = OpenFailure::other;
    int enumerateCount_ = 0;
    std::vector<std::uint16_t> enumeratedProductIds_;
};

} // namespace pttkeys
