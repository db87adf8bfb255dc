// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "emulator/device_firmware.h"

namespace pttkeys::emulator {

// What one button of an older device does: its work mode and one assignment
// (a key event or two texts), kept as the download delivered it.
struct LegacyAssignment {
    std::uint8_t workMode = 1;
    std::uint8_t lengthByte = 8;
    std::uint8_t dataType = 3; // 1 mouse, 2 media, 3 keyboard, 4 texts, 5 hex texts
    Bytes data;                // download frame bytes 8..63
};

// An older device: configured one button at a time with the legacy get and
// download commands; it does not answer the identification reads.
//
// A download (0xAA 0x02) stores the button's assignment; a get (0xAA 0x01)
// answers with the stored one, shifted into the reply layout: button from
// byte 5, work mode at 7, data type at 8 and the data from byte 9. Buttons
// are counted from 1; a get for a button the device does not have stays
// unanswered.
class LegacyDevice : public DeviceFirmware {
public:
    explicit LegacyDevice(int buttonCount = 4);

    int buttonCount() const;
    LegacyAssignment assignment(int button) const;
    void setAssignment(int button, const LegacyAssignment& assignment);

    // The download frames received for a button (counted from 1), in order.
    std::vector<Bytes> downloads(int button) const;

protected:
    std::vector<Bytes> handleFrame(const Bytes& frame) override;

private:
    bool hasButton(int button) const;
    std::vector<Bytes> answerGet(const Bytes& frame) const;
    void storeDownload(const Bytes& frame);

    std::vector<LegacyAssignment> assignments_;
    std::vector<std::vector<Bytes>> downloads_;
};

} // namespace pttkeys::emulator
