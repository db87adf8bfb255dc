// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/hid_backend.h"

namespace pttkeys {

// The real HID layer (hidapi, hidraw on Linux).
class HidapiBackend : public HidBackend {
public:
    HidapiBackend();
    ~HidapiBackend() override;

    std::vector<HidInterfaceInfo> enumerate(std::uint16_t vendorId,
                                            std::uint16_t productId) override;
    std::unique_ptr<HidHandle> open(const std::string& path) override;
    std::string lastError() override;
    OpenFailure lastOpenFailure() override { return lastOpenFailure_; }

    // The version of the hidapi library in use ("0.13.1").
    static std::string libraryVersion();

private:
    OpenFailure lastOpenFailure_ = OpenFailure::other;
};

} // namespace pttkeys
