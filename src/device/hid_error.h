#pragma once

#include <stdexcept>
#include <string>

namespace pttkeys {

// A failed exchange with the device; what() is the text the log shows.
class HidError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr char kDeviceNotOpen[] = "Device is not open.";

} // namespace pttkeys
