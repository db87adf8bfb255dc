// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <span>
#include <vector>

namespace pttkeys::emulator {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Misbehaviours a test can switch on to see how the tool copes with a device
// that answers badly or goes away.
struct Faults {
    bool silent = false;          // never answers
    bool badStatus = false;       // answers with status 1
    bool wrongCommand = false;    // answers for the next command code
    bool shortReplies = false;    // answers with only 5 bytes
    bool garbage = false;         // answers with bytes that are no reply at all
    bool failWrites = false;      // the HID layer refuses every output report
    bool failOpen = false;        // the interface cannot be opened
    bool denyOpen = false;        // the interface's node is closed to this user
    int unplugAfterFrames = -1;   // detaches after this many output reports; -1: never
    bool answerEveryCopy = false; // confirms each copy of a twice-sent command, not the pair
    bool ignoreWrites = false;    // takes every write as usual but keeps nothing of it
};

// A model of the device firmware, fed with output reports and producing input
// reports. Frames are decoded from their raw bytes here, independently of the
// tool's own codecs, so tests compare the tool against a second reading of
// the protocol.
class DeviceFirmware {
public:
    virtual ~DeviceFirmware() = default;

    // One output report as the HID layer delivers it: report id, then the
    // frame (shorter frames are zero-filled to 64 bytes by the HID layer).
    // Returns the input reports that the device sends back.
    std::vector<Bytes> receive(ByteView outputReport);

    // Every output report received so far, report id included, as written.
    std::vector<Bytes> received() const;
    // Frames received so far (report id stripped), zero-filled to 64 bytes.
    std::vector<Bytes> receivedFrames() const;
    void clearReceived();

    Faults faults() const;
    void setFaults(const Faults& faults);

protected:
    // Handles one 64-byte frame; returns the replies (usually zero or one).
    virtual std::vector<Bytes> handleFrame(const Bytes& frame) = 0;

    // A 64-byte input report: report id, 0x72 0x73 echo, direction, command,
    // status, then the data bytes.
    static Bytes reply(std::uint8_t direction, std::uint8_t command, std::uint8_t status,
                       ByteView data = {});
    static Bytes reply(std::uint8_t direction, std::uint8_t command, std::uint8_t status,
                       std::initializer_list<std::uint8_t> data);

    mutable std::recursive_mutex mutex_;

private:
    Bytes applyFaults(Bytes reply) const;

    std::vector<Bytes> received_;
    Faults faults_;
};

} // namespace pttkeys::emulator
