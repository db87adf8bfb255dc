// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/interface_vendor_id.h"

#include <gtest/gtest.h>

namespace pttkeys::test {
namespace {

// Checks how a USB vendor id is read out of a Windows device interface name: each case pairs a
// name with the expected id, or nullopt when the name holds no usable one. Upper and lower case
// spellings both count.
struct NameCase {
    const wchar_t* name;
    std::optional<std::uint16_t> vendor;
};

// Interface names as Windows reports them when a HID device comes or goes.
TEST(InterfaceVendorId, ReadsTheVendorOfUsbAndBluetoothNames) {
    // After "VID_" exactly four hex digits are taken. After "VID&" the vendor is the last four of
    // a longer number: 00027273 and 027273 both give 0x7273, while a bare 7273 is refused.
    const NameCase cases[] = {
        {LR"(\\?\HID#VID_7273&PID_8378&MI_00#7&2a1b3c4d&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030})",
         0x7273},
        {LR"(\\?\hid#vid_7273&pid_8377#6&1f2e3d4c&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030})",
         0x7273},
        {LR"(\\?\HID#VID_046D&PID_C52B&MI_02&Col01#8&3a1b&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030})",
         0x046D},
        {LR"(\\?\HID#{00001124-0000-1000-8000-00805f9b34fb}_VID&00027273_PID&8378#9&1a2b&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030})",
         0x7273},
        {LR"(\\?\HID#{00001812-0000-1000-8000-00805f9b34fb}_Dev_VID&027273_PID&8378_REV&0001_c1d2e3f4a5b6#a&1b2c&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030})",
         0x7273},
        // No vendor id, or one that is cut short or too long.
        {LR"(\\?\HID#ConvertedDevice&Col01#5&1a2b&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030})",
         std::nullopt},
        {LR"(\\?\HID#VID_72&PID_8378#1)", std::nullopt},
        {LR"(\\?\HID#VID_727345&PID_8378#1)", std::nullopt},
        {LR"(\\?\HID#{00001124-0000-1000-8000-00805f9b34fb}_VID&7273_PID&8378#1)", std::nullopt},
        {L"", std::nullopt},
        {L"VID_", std::nullopt},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        // Comparing optionals keeps "no vendor" apart from any number, zero included.
        EXPECT_EQ(vendorIdFromInterfaceName(c.name), c.vendor);
    }
}

} // namespace
} // namespace pttkeys::test
