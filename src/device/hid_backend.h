// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/bytes.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pttkeys {

// One HID interface (top-level collection) as the HID layer lists it.
struct HidInterfaceInfo {
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t usagePage = 0;
};

// An open HID interface. All calls block and are made from the one I/O thread.
class HidHandle {
public:
    virtual ~HidHandle() = default;
    // hid_write semantics: bytes written, or -1.
    virtual int write(protocol::ByteView report) = 0;
    // hid_read_timeout semantics: bytes read (0 when nothing came in time), or -1.
    virtual int read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) = 0;
    virtual bool setNonblocking(bool nonblocking) = 0;
    // The text of the last failure, as hid_error gives it.
    virtual std::string lastError() = 0;
};

// Why the last open failed, beside lastError()'s text. A node that exists
// but may not be opened by this user is the one failure with a fix the user
// can apply (the udev rule), so it is told apart from the rest.
enum class OpenFailure { other, permissionDenied };

// Where HID interfaces come from: hidapi on a real machine, the firmware
// emulator in tests and the demo.
class HidBackend {
public:
    virtual ~HidBackend() = default;
    virtual std::vector<HidInterfaceInfo> enumerate(std::uint16_t vendorId,
                                                    std::uint16_t productId) = 0;
    // Null when the interface cannot be opened; lastError() then says why.
    virtual std::unique_ptr<HidHandle> open(const std::string& path) = 0;
    virtual std::string lastError() = 0;
    // Only meaningful right after open() returned null, on the same thread.
    virtual OpenFailure lastOpenFailure() { return OpenFailure::other; }
};

} // namespace pttkeys
