// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace pttkeys {

// A failed exchange with the device; what() is the text the log shows.
class HidError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opening failed because this user may not open the interface's node.
class HidPermissionError : public HidError {
public:
    HidPermissionError(const std::string& what, std::string node)
        : HidError(what), node_(std::move(node)) {}
    const std::string& node() const { return node_; }

private:
    std::string node_;
};

inline constexpr char kDeviceNotOpen[] = "Device is not open.";

} // namespace pttkeys
