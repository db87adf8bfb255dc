#pragma once

#include "emulator/device_firmware.h"

#include <string>

namespace pttkeys::emulator {

// One button of the multi-button device.
struct ButtonState {
    std::uint8_t keyMode = 1;
    std::uint32_t loopInterval = 100;
    std::uint32_t loopCount = 1;
};

// Everything the firmware keeps; it holds a working copy that commands
// change and a flash copy that "store to flash" writes and a restart reloads.
struct MultiButtonSettings {
    std::vector<ButtonState> buttons;
};

struct MultiButtonConfig {
    std::uint8_t model = 0x20;
    int buttonCount = 6;
    int macroSlots = 8;
};

// The current (product type 6) device.
class MultiButtonDevice : public DeviceFirmware {
public:
    explicit MultiButtonDevice(MultiButtonConfig config = {});

    MultiButtonConfig config() const { return config_; }
    MultiButtonSettings working() const;
    MultiButtonSettings flash() const;
    void setWorking(const MultiButtonSettings& settings);

protected:
    std::vector<Bytes> handleFrame(const Bytes& frame) override;

private:
    std::vector<Bytes> handleRead(const Bytes& frame);
    std::vector<Bytes> handleWrite(const Bytes& frame);
    ButtonState* button(std::uint8_t index);

    MultiButtonConfig config_;
    MultiButtonSettings defaults_;
    MultiButtonSettings working_;
    MultiButtonSettings flash_;
};

} // namespace pttkeys::emulator
