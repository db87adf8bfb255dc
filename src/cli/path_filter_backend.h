// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/hid_backend.h"

namespace pttkeys::cli {

// Shows the controller only the one interface a person named with
// --device, so its scan connects to that device and no other.
class PathFilterBackend : public HidBackend {
public:
    PathFilterBackend(HidBackend& inner, std::string path)
        : inner_(inner), path_(std::move(path)) {}

    std::vector<HidInterfaceInfo> enumerate(std::uint16_t vendorId,
                                            std::uint16_t productId) override {
        std::vector<HidInterfaceInfo> kept;
        for (HidInterfaceInfo& info : inner_.enumerate(vendorId, productId))
            if (info.path == path_)
                kept.push_back(std::move(info));
        return kept;
    }
    std::unique_ptr<HidHandle> open(const std::string& path) override { return inner_.open(path); }
    std::string lastError() override { return inner_.lastError(); }
    OpenFailure lastOpenFailure() override { return inner_.lastOpenFailure(); }

private:
    HidBackend& inner_;
    std::string path_;
};

} // namespace pttkeys::cli
