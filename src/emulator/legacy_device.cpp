#include "emulator/legacy_device.h"

namespace pttkeys::emulator {

LegacyDevice::LegacyDevice(int buttonCount) : downloads_(static_cast<std::size_t>(buttonCount)) {}

std::vector<Bytes> LegacyDevice::downloads(int button) const {
    std::lock_guard lock(mutex_);
    if (button < 1 || static_cast<std::size_t>(button) > downloads_.size())
        return {};
    return downloads_[static_cast<std::size_t>(button - 1)];
}

std::vector<Bytes> LegacyDevice::handleFrame(const Bytes& frame) {
    // Identification reads (direction 0xBB) are not understood by this
    // generation and go unanswered.
    if (frame[2] != 0xAA)
        return {};
    return {};
}

} // namespace pttkeys::emulator
