// SPDX-License-Identifier: GPL-3.0-or-later
#include "emulator/multi_button_device.h"

#include "emulator/frame_bytes.h"

#include <algorithm>

namespace pttkeys::emulator {

namespace {
// Emulates a device whose settings live in a working copy and a flash copy. handleFrame() drops
// everything while the power is off, otherwise sends reads and writes down separate paths; each
// path handles button commands first and leaves the remaining codes to the device-wide handlers.
// Button writes change only the working copy, which command 0xB0 saves and a restart or powerOn()
// replaces from flash. The frame history is updated after a frame is handled, because the factory
// reset compares the current frame with the one before it.
constexpr std::uint8_t kWrite = 0xAA;
constexpr std::uint8_t kRead = 0xBB;
} // namespace

MultiButtonDevice::MultiButtonDevice(MultiButtonConfig config) : config_(config) {
    // defaults_ is filled once here and kept unchanged as the source for command 0xB1. Each button
    // gets two lists of slots in one vector, so a setting of 8 gives 2 × 8 = 16 slots, numbered 0
    // to 15.
    defaults_.buttons.resize(static_cast<std::size_t>(config_.buttonCount));
    for (ButtonState& b : defaults_.buttons)
        b.macroSlots.resize(2 * static_cast<std::size_t>(config_.macroSlots));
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

// Replaces the working copy alone, so a restart discards it unless 0xB0 is sent first. The number
// of buttons that commands can reach follows settings.buttons, not config_.buttonCount.
void MultiButtonDevice::setWorking(const MultiButtonSettings& settings) {
    std::lock_guard lock(mutex_);
    working_ = settings;
}

// The new values reach the working copy only at the next restart or powerOn(), and a 0xB0 before
// that overwrites them.
void MultiButtonDevice::setFlash(const MultiButtonSettings& settings) {
    std::lock_guard lock(mutex_);
    flash_ = settings;
}

bool MultiButtonDevice::isPoweredOn() const {
    std::lock_guard lock(mutex_);
    return poweredOn_;
}

// Does not check whether the device is already on; in that case it acts like a restart and drops
// unsaved working changes.
void MultiButtonDevice::powerOn() {
    std::lock_guard lock(mutex_);
    poweredOn_ = true;
    working_ = flash_;
}

// Indexes count from 0 here, so six buttons are 0 to 5 and 6 gives a null pointer. The pointer
// leads into working_ and must not be kept once that copy's button list is replaced.
ButtonState* MultiButtonDevice::button(std::uint8_t index) {
    return index < working_.buttons.size() ? &working_.buttons[index] : nullptr;
}

std::vector<Bytes> MultiButtonDevice::handleFrame(const Bytes& frame) {
    // Returning here also skips the frame history, so frames sent while the device is off do not
    // count as repeats.
    if (!poweredOn_)
        return {};
    std::vector<Bytes> replies;
    if (frame[2] == kRead) {
        replies = handleRead(frame);
    } else if (frame[2] == kWrite) {
        // A device that ignores writes still confirms them and still
        // switches off when told, but both copies of its settings stay as
        // they were.
        const MultiButtonSettings working = working_;
        const MultiButtonSettings flash = flash_;
        replies = handleWrite(frame);
        if (faults().ignoreWrites) {
            working_ = working;
            flash_ = flash;
        }
    }
    // Counts the repeats after the first copy: three equal frames in a row leave 0, 1 and 2. Reads
    // count as well, so a read between two equal writes starts the count again.
    repeatsOfPreviousFrame_ = frame == previousFrame_ ? repeatsOfPreviousFrame_ + 1 : 0;
    previousFrame_ = frame;
    return replies;
}

std::vector<Bytes> MultiButtonDevice::handleRead(const Bytes& frame) {
    const std::uint8_t code = frame[3];
    switch (code) {
    case 0x01:
        return {
            reply(kRead, code, 0, {config_.model, static_cast<std::uint8_t>(config_.buttonCount)})};
    case 0x02:
        return {reply(kRead, code, 0, {static_cast<std::uint8_t>(config_.macroSlots)})};
    case 0x10:
        if (ButtonState* b = button(frame[4]))
            return {reply(kRead, code, 0, {b->keyMode})};
        // The third argument is 1 for a button that does not exist and 0 for a successful read, so
        // a bad index is answered rather than met with silence.
        return {reply(kRead, code, 1)};
    case 0x13:
        return handleMacroRead(frame);
    case 0x14:
    case 0x15:
    case 0x16:
    case 0x1B:
        return handleLightingRead(frame);
    default:
        return handleDeviceRead(frame);
    }
}

std::vector<Bytes> MultiButtonDevice::handleWrite(const Bytes& frame) {
    const std::uint8_t code = frame[3];
    // Looked up before the command is known, so for a device-wide command byte 4 may be a plain
    // value and b may be null. Only the button cases use b, each after a null check.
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
    case 0x13:
        handleMacroWrite(frame);
        return {};
    case 0x14:
    case 0x15:
    case 0x16:
    case 0x1B:
        handleLightingWrite(frame);
        return {};
    default:
        return handleDeviceWrite(frame);
    }
}

std::vector<Bytes> MultiButtonDevice::handleDeviceRead(const Bytes& frame) {
    const std::uint8_t code = frame[3];
    switch (code) {
    case 0x03:
        return {reply(kRead, code, 0, config_.btAddress)};
    case 0x1C:
        // High byte first, matching the write: 300 seconds is 0x012C and is sent as 0x01, 0x2C.
        return {reply(kRead, code, 0,
                      {static_cast<std::uint8_t>(working_.autoShutdownSeconds >> 8),
                       static_cast<std::uint8_t>(working_.autoShutdownSeconds)})};
    case 0x1F:
        return {reply(kRead, code, 0, {working_.blePower})};
    case 0x20:
        return {reply(kRead, code, 0, Bytes(working_.bleName.begin(), working_.bleName.end()))};
    default:
        return {};
    }
}

std::vector<Bytes> MultiButtonDevice::handleDeviceWrite(const Bytes& frame) {
    const std::uint8_t code = frame[3];
    switch (code) {
    // Stored as written, in both copies (see MultiButtonSettings).
    case 0x09:
        // Assigns this one field in both copies. Copying all of working_ instead would also save
        // button changes that have not been stored yet.
        working_.language = flash_.language = frame[4];
        return {};
    case 0x1C:
        working_.autoShutdownSeconds = flash_.autoShutdownSeconds =
            static_cast<std::uint16_t>((frame[4] << 8) | frame[5]);
        return {};
    case 0x1F:
        working_.blePower = flash_.blePower = frame[4];
        return {};
    case 0x20: {
        // The name ends at the first zero byte, or at the end of the frame if there is none. A
        // zero in byte 4 gives an empty name.
        const auto nameEnd = std::find(frame.begin() + 4, frame.end(), 0);
        working_.bleName.assign(frame.begin() + 4, nameEnd);
        flash_.bleName = working_.bleName;
        return {};
    }
    case 0x17: // status colours: Bluetooth, USB, charging, fully charged
    case 0x18:
    case 0x19:
    case 0x1A:
        // The four codes map to array indexes 0 to 3; 0x19, for example, gives 0x19 - 0x17 = 2,
        // the charging colour. Only the working copy changes, so 0xB0 is needed to keep it.
        working_.statusColours[code - 0x17u] = {frame[4], frame[5], frame[6]};
        return {};
    case 0xB0: // store the working copy in flash
        flash_ = working_;
        return {};
    case 0xB1:
        // The tool sends every command twice; the firmware confirms the pair
        // once, so no stale confirmation waits in front of the next reply.
        working_ = defaults_;
        flash_ = defaults_;
        // The repeat count still describes the previous frame at this point. The first copy
        // differs from its predecessor and is answered; the second finds a count of 0 and is
        // silent; a third finds 1 and is answered again. The reset itself runs for every copy.
        if (!faults().answerEveryCopy && frame == previousFrame_ &&
            repeatsOfPreviousFrame_ % 2 == 0)
            return {};
        return {reply(kWrite, code, 0)};
    case 0xE1: // restart: the working copy is reloaded from flash, which
               // already holds the parameters stored as written
        working_ = flash_;
        return {};
    case 0xE2:
        // Only the flag changes, so working() keeps showing the old working copy until powerOn()
        // reloads it from flash.
        poweredOn_ = false;
        return {};
    default:
        return {};
    }
}

} // namespace pttkeys::emulator
