// SPDX-License-Identifier: GPL-3.0-or-later
#include "emulator/legacy_device.h"

#include <algorithm>

namespace pttkeys::emulator {

namespace {
// Emulates a device that is configured one button at a time. handleFrame() looks at the direction
// and command bytes, then passes the frame to storeDownload(), which changes the stored
// assignment, or to answerGet(), which builds a reply from it. assignments_ and downloads_ run in
// parallel, both indexed by button number minus one, so the button must pass hasButton() before
// either is indexed. The public accessors lock mutex_ and return copies, so a caller never holds a
// reference into the stored state.
constexpr std::uint8_t kWrite = 0xAA;
constexpr std::uint8_t kRead = 0xBB;
constexpr std::uint8_t kGet = 0x01;
constexpr std::uint8_t kDownload = 0x02;
// Bytes 0 to 7 hold the header, button, length byte, work mode and data type. A 64-byte frame
// therefore leaves 64 - 8 = 56 data bytes, the size the constructor gives each empty assignment.
constexpr std::size_t kDataInFrame = 8;
} // namespace

// A negative count is raised to 0 before the cast, since as a size_t it would become a huge vector
// size. With 0 buttons every get goes unanswered and every download is dropped.
LegacyDevice::LegacyDevice(int buttonCount)
    : assignments_(static_cast<std::size_t>(std::max(buttonCount, 0))),
      downloads_(static_cast<std::size_t>(std::max(buttonCount, 0))) {
    for (LegacyAssignment& a : assignments_)
        a.data.assign(56, 0);
}

int LegacyDevice::buttonCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(assignments_.size());
}

// Buttons count from 1, so with four buttons 1 to 4 pass while 0 and 5 fail. The lower bound is
// tested first, which keeps a negative number from reaching the cast. It takes no lock itself
// because callers such as assignment() already hold mutex_.
bool LegacyDevice::hasButton(int button) const {
    return button >= 1 && static_cast<std::size_t>(button) <= assignments_.size();
}

// An unknown button gives a default LegacyAssignment, whose data is empty, whereas a real button
// starts with 56 zero bytes.
LegacyAssignment LegacyDevice::assignment(int button) const {
    std::lock_guard lock(mutex_);
    return hasButton(button) ? assignments_[static_cast<std::size_t>(button - 1)]
                             : LegacyAssignment{};
}

void LegacyDevice::setAssignment(int button, const LegacyAssignment& assignment) {
    std::lock_guard lock(mutex_);
    if (hasButton(button))
        assignments_[static_cast<std::size_t>(button - 1)] = assignment;
}

std::vector<Bytes> LegacyDevice::downloads(int button) const {
    std::lock_guard lock(mutex_);
    if (!hasButton(button))
        return {};
    return downloads_[static_cast<std::size_t>(button - 1)];
}

std::vector<Bytes> LegacyDevice::handleFrame(const Bytes& frame) {
    // Identification reads (direction 0xBB) are not understood by this
    // generation and go unanswered.
    if (frame[2] != kWrite)
        return {};
    if (frame[3] == kGet)
        return answerGet(frame);
    if (frame[3] == kDownload) {
        // The copy is taken before the store so that an ignored write can be undone. Only
        // assignments_ is put back: the frame stays in downloads_, so downloads() still shows what
        // was received.
        const std::vector<LegacyAssignment> before = assignments_;
        storeDownload(frame);
        if (faults().ignoreWrites)
            assignments_ = before;
    }
    return {};
}

std::vector<Bytes> LegacyDevice::answerGet(const Bytes& frame) const {
    const int button = frame[4];
    if (!hasButton(button))
        return {};
    const LegacyAssignment& stored = assignments_[static_cast<std::size_t>(button - 1)];
    // Reply data starts at byte 6: the length byte (unused by the tool), the
    // work mode, the data type, then the data.
    Bytes data{stored.lengthByte, stored.workMode, stored.dataType};
    // The stored data follows the three leading bytes, so its first byte lands at reply byte 6 + 3
    // = 9.
    data.insert(data.end(), stored.data.begin(), stored.data.end());
    return {reply(kRead, kGet, static_cast<std::uint8_t>(button), data)};
}

void LegacyDevice::storeDownload(const Bytes& frame) {
    const int button = frame[4];
    if (!hasButton(button))
        return;
    const auto index = static_cast<std::size_t>(button - 1);
    LegacyAssignment& stored = assignments_[index];
    stored.lengthByte = frame[5];
    stored.workMode = frame[6];
    stored.dataType = frame[7];
    // Takes everything up to the end of the frame, whatever the length byte says, and replaces the
    // old data completely.
    stored.data.assign(frame.begin() + kDataInFrame, frame.end());
    downloads_[index].push_back(frame);
}

} // namespace pttkeys::emulator
