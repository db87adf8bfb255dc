// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/emulated_hid_backend.h"
#include "device/hid_device.h"
#include "device/hid_error.h"
#include "device/hid_io_thread.h"
#include "emulator/multi_button_device.h"
#include "protocol/identification.h"
#include "support/await_task.h"

#include <QCoroTask>
#include <gtest/gtest.h>

using namespace pttkeys;
using protocol::Bytes;

namespace {

// Drives a HidDevice against an emulated device and checks the reports that arrive and the errors
// that come back. Each test builds its own Rig, whose device starts closed. Calls return tasks,
// which awaitTask runs to a result or a thrown HidError. Tests work from both ends: they set
// faults or read received reports on the firmware, and inject reports or detach through the
// backend.
struct Rig {
    EmulatedHidBackend backend;
    HidIoThread io;
    std::shared_ptr<emulator::MultiButtonDevice> firmware =
        std::make_shared<emulator::MultiButtonDevice>();
    std::unique_ptr<HidDevice> device;

    Rig() {
        emulator::EmulatedDevice d;
        d.usagePages = {0xFF00};
        d.firmware = firmware;
        // The attach has to come before enumerate, whose first entry is used here. The firmware
        // stays shared, so a test can set faults later.
        backend.attach(d);
        device = std::make_unique<HidDevice>(backend, io, backend.enumerate(0x7273, 0x8378)[0]);
    }
    // A destructor's body runs before the members are destroyed, so the I/O thread is shut down
    // while device and backend still exist.
    ~Rig() { io.shutdown(); }

    // Gives the text of the HidError, or an empty string if the task succeeds, so a call that
    // wrongly succeeds fails the comparison with the expected text.
    std::string errorOf(QCoro::Task<void>&& task) {
        try {
            test::awaitTask(std::move(task));
        } catch (const HidError& error) {
            return error.what();
        }
        return {};
    }
};

} // namespace

TEST(HidDevice, ShortFrameGoesOutAsAFullReport) {
    Rig rig;
    test::awaitTask(rig.device->open());
    test::awaitTask(rig.device->write(Bytes{0x72, 0x73, 0xAA, 0x10, 0x01, 0x02}));
    // One write of 65 bytes: report id 4, the six frame bytes, 58 zero bytes.
    // hidraw would pass a 7-byte write on as a 7-byte report.
    EXPECT_EQ(rig.backend.rawWriteLengths(0), (std::vector<std::size_t>{65}));
    const auto received = rig.firmware->received();
    ASSERT_EQ(received.size(), 1u);
    Bytes expected{0x04, 0x72, 0x73, 0xAA, 0x10, 0x01, 0x02};
    expected.resize(65, 0);
    EXPECT_EQ(received[0], expected);
    // received() keeps the report id, 65 bytes in all; receivedFrames() leaves it off, so in these
    // 64 bytes the padding starts at index 6.
    const Bytes frame = rig.firmware->receivedFrames()[0];
    EXPECT_EQ(frame.size(), 64u);
    EXPECT_TRUE(std::all_of(frame.begin() + 6, frame.end(), [](auto b) { return b == 0; }));
}

TEST(HidDevice, ClosedHandleRefusesEveryCall) {
    Rig rig;
    EXPECT_EQ(rig.errorOf(rig.device->write(Bytes{0x72, 0x73})), kDeviceNotOpen);
    EXPECT_EQ(rig.errorOf(rig.device->close()), kDeviceNotOpen);
    // This read yields bytes, not void, so errorOf cannot take its task.
    try {
        test::awaitTask(rig.device->read(std::chrono::milliseconds(10)));
        ADD_FAILURE() << "read on a closed handle must throw";
    } catch (const HidError& error) {
        EXPECT_STREQ(error.what(), kDeviceNotOpen);
    }
}

TEST(HidDevice, WriteAndReadFailuresCarryTheHidErrorText) {
    Rig rig;
    test::awaitTask(rig.device->open());
    emulator::Faults faults;
    faults.failWrites = true;
    rig.firmware->setFaults(faults);
    // A short frame counts as built, plus its report id.
    EXPECT_EQ(rig.errorOf(rig.device->write(Bytes(6, 0x72))),
              "Failed to write 7 bytes. Error: Broken pipe");
    EXPECT_EQ(rig.errorOf(rig.device->write(Bytes(64, 0x72))),
              "Failed to write 65 bytes. Error: Broken pipe");

    rig.firmware->setFaults({});
    // With the write fault cleared first, the detach alone makes the read fail.
    rig.backend.detach(0);
    try {
        test::awaitTask(rig.device->read(std::chrono::milliseconds(100)));
        ADD_FAILURE() << "read from a detached device must throw";
    } catch (const HidError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Failed to receive input report. Error: No such device");
    }
}

TEST(HidDevice, AReportWaitingBeforeARequestIsDroppedNotTakenAsItsReply) {
    for (const bool throughExchange : {false, true}) {
        SCOPED_TRACE(throughExchange ? "exchange" : "write, then read");
        Rig rig;
        test::awaitTask(rig.device->open());
        // An unsolicited 40-byte report (a late reply) sits in the buffer
        // before the request.
        rig.backend.injectInputReport(0, Bytes(40, 0xEE));
        // This one is as long as a real reply, so length cannot tell them apart; its first byte,
        // 0xDD instead of 0x04, does.
        rig.backend.injectInputReport(0, Bytes(64, 0xDD));
        Bytes reply;
        if (throughExchange) {
            reply = test::awaitTask(rig.device->exchange(protocol::readKeyCountRequest()));
        } else {
            test::awaitTask(rig.device->write(protocol::readKeyCountRequest().frame));
            reply = test::awaitTask(rig.device->read(std::chrono::milliseconds(500)));
        }
        ASSERT_EQ(reply.size(), 64u);
        EXPECT_EQ(reply[0], 0x04);
        EXPECT_TRUE(protocol::parseKeyCountReply(reply)) << "the request's own reply";
    }
}

TEST(HidDevice, SilentDeviceTimesOut) {
    Rig rig;
    test::awaitTask(rig.device->open());
    emulator::Faults faults;
    faults.silent = true;
    rig.firmware->setFaults(faults);
    // Silence must not fail the write: an error here would be thrown outside the try and fail the
    // test.
    test::awaitTask(rig.device->write(protocol::readKeyCountRequest().frame));
    try {
        test::awaitTask(rig.device->read(std::chrono::milliseconds(120)));
        ADD_FAILURE() << "a silent device must time out";
    } catch (const HidError& error) {
        EXPECT_NE(std::string(error.what()).find("Timed out"), std::string::npos);
    }
}
