#include "emulator/multi_button_device.h"

namespace pttkeys::emulator {

namespace {
constexpr std::uint8_t kWrite = 0xAA;
constexpr std::uint8_t kRead = 0xBB;

std::uint32_t be32(const Bytes& frame, std::size_t at) {
    return (std::uint32_t{frame[at]} << 24) | (std::uint32_t{frame[at + 1]} << 16) |
           (std::uint32_t{frame[at + 2]} << 8) | std::uint32_t{frame[at + 3]};
}
} // namespace

MultiButtonDevice::MultiButtonDevice(MultiButtonConfig config) : config_(config) {
    defaults_.buttons.resize(static_cast<std::size_t>(config_.buttonCount));
    working_ = defaults_;
    flash_ = defaults_;
}

MultiButtonSettings MultiButtonDevice::working() const {
    std::lock_guard lock(mutex_);
    return working_;
}

MultiButtonSettings MultiButtonDevice::flash() const {
    std::lock_guard lock(mutex_);
    return flash_;
}

void MultiButtonDevice::setWorking(const MultiButtonSettings& settings) {
    std::lock_guard lock(mutex_);
    working_ = settings;
}

ButtonState* MultiButtonDevice::button(std::uint8_t index) {
    return index < working_.buttons.size() ? &working_.buttons[index] : nullptr;
}

std::vector<Bytes> MultiButtonDevice::handleFrame(const Bytes& frame) {
    if (frame[2] == kRead)
        return handleRead(frame);
    if (frame[2] == kWrite)
        return handleWrite(frame);
    return {};
}

std::vector<Bytes> MultiButtonDevice::handleRead(const Bytes& frame) {
    const std::uint8_t code = frame[3];
    switch (code) {
    case 0x01:
        return {reply(kRead, code, 0,
                      {config_.model, static_cast<std::uint8_t>(config_.buttonCount)})};
    case 0x02:
        return {reply(kRead, code, 0, {static_cast<std::uint8_t>(config_.macroSlots)})};
    case 0x10:
        if (ButtonState* b = button(frame[4]))
            return {reply(kRead, code, 0, {b->keyMode})};
        return {reply(kRead, code, 1)};
    default:
        return {};
    }
}

std::vector<Bytes> MultiButtonDevice::handleWrite(const Bytes& frame) {
    const std::uint8_t code = frame[3];
    ButtonState* b = button(frame[4]);
    switch (code) {
    case 0x10:
        if (b)
            b->keyMode = frame[5];
        return {};
    case 0x11:
        if (b)
            b->loopInterval = be32(frame, 5);
        return {};
    case 0x12:
        if (b)
            b->loopCount = be32(frame, 5);
        return {};
    default:
        return {};
    }
}

} // namespace pttkeys::emulator
