// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/connected_device.h"
#include "support/emulated_controller.h"
#include "support/hex_bytes.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;

namespace {

// Checks the status colours from the controller down to the bytes on the wire. Frames are compared
// as whole 65-byte reports, with the report ID 04 in front. A single write sends one frame and
// changes the device's working settings, while saveSystemRgb sends the four colours in order and
// then the store, which a failed colour write prevents.
std::vector<std::uint8_t> onWire(const char* frame) {
    return hexBytes(std::string("04 ") + frame, 65);
}

// The base class is built before the members, so rig exists when the reference is bound.
struct Connected : ConnectedDevice {
    SystemRgb& status = rig->systemRgb();
};

} // namespace

TEST(SystemRgbWriteAll, RightAfterStartSendsTheDefaultsThenStores) {
    Connected device;
    EXPECT_TRUE(device.rig.run(device.status.saveSystemRgb()));
    // Seven reports are one address read, four colours and two stores.
    const auto sent = device.firmware->received();
    ASSERT_EQ(sent.size(), 7u) << "the address read first, the store twice";
    // Which device this is: the colours are kept for it.
    EXPECT_EQ(sent[0], onWire("72 73 BB 03"));
    EXPECT_EQ(sent[1], onWire("72 73 AA 17 00 00 FF"));
    EXPECT_EQ(sent[2], onWire("72 73 AA 18 00 FF 00"));
    EXPECT_EQ(sent[3], onWire("72 73 AA 19 FF 00 00"));
    EXPECT_EQ(sent[4], onWire("72 73 AA 1A 00 FF 00"));
    for (std::size_t i : {5u, 6u})
        EXPECT_EQ(sent[i], onWire("72 73 AA B0")) << i;
}

TEST(SystemRgbWrite, EachRowSendsOnlyItsOwnColour) {
    struct Case {
        // The member pointers pair a colour field with its own write, so a write sending another
        // row's colour is caught.
        SystemRgb::Field field;
        QCoro::Task<bool> (SystemRgb::*write)();
        const char* frame;
        int slot;
    } cases[] = {
        {&SystemRgbConfig::btRgb, &SystemRgb::writeBtRgb, "72 73 AA 17 12 34 56", 0},
        {&SystemRgbConfig::usbRgb, &SystemRgb::writeUsbRgb, "72 73 AA 18 12 34 56", 1},
        {&SystemRgbConfig::chargingRgb, &SystemRgb::writeChargingRgb, "72 73 AA 19 12 34 56", 2},
        {&SystemRgbConfig::fullChargeRgb, &SystemRgb::writeFullChargeRgb, "72 73 AA 1A 12 34 56",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        Connected device;
        // 0xFF123456 is kept as 0x123456 and goes out as the bytes 12 34 56.
        device.status.setColor(c.field, 0xFF123456); // bits above the colour are dropped
        EXPECT_EQ(device.status.systemRgb().*c.field, 0x123456u);
        EXPECT_TRUE(device.rig.run((device.status.*c.write)()));
        ASSERT_EQ(device.firmware->received().size(), 1u) << "no store to flash";
        EXPECT_EQ(device.firmware->received()[0], onWire(c.frame));
        EXPECT_EQ(device.firmware->working().statusColours[static_cast<std::size_t>(c.slot)],
                  (emulator::Rgb{0x12, 0x34, 0x56}));
    }
}

TEST(SystemRgbWrite, FailuresAreLoggedAndStopWriteAll) {
    Connected device;
    device.firmware->setFaults({.failWrites = true});
    LogCapture log;
    EXPECT_FALSE(device.rig.run(device.status.saveSystemRgb()));
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("ws23: ")));
    // 23 and 24 are 0x17 and 0x18 in decimal, the first two colour commands: the second is not
    // tried once the first has failed.
    EXPECT_FALSE(log.anyStartsWith(QStringLiteral("ws24")));
    EXPECT_FALSE(log.contains(QStringLiteral("0xB0: saving...")));
}

TEST(SystemRgbWrite, WithoutADeviceTheWriteIsQueuedAndChangesNothing) {
    EmulatedController rig;
    std::vector<QString> toasts;
    QObject::connect(&rig.controller(), &HomeController::toastRequested,
                     [&toasts](const QString& text, ToastKind) { toasts.push_back(text); });
    EXPECT_FALSE(rig.run(rig->systemRgb().writeChargingRgb()));
    // Waits until the queue is empty, so a toast from work still queued would be seen below.
    EXPECT_TRUE(rig.waitIdle());
    EXPECT_EQ(rig->systemRgb().systemRgb(), SystemRgbConfig{});
    EXPECT_TRUE(toasts.empty());
}
