// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/profile_changes.h"

#include <gtest/gtest.h>

using namespace pttkeys;

namespace {

// The device-wide rows of the list: what the summary would show of them.
std::vector<std::pair<QString, QString>> deviceRows(const Profile& device,
                                                    const Profile& incoming) {
    std::vector<std::pair<QString, QString>> rows;
    for (const ProfileChange& change : profileChanges(device, incoming))
        if (change.button < 0)
            rows.emplace_back(change.before, change.after);
    return rows;
}

} // namespace

// A Bluetooth name a profile leaves out (the device's was cut at a byte the
// tool cannot show) is not written and so not listed; a name the profile
// gives is listed against the device's, or against "not known" when the
// device's own could not be read whole.
TEST(ProfileChanges, ANameIsListedOnlyWhenTheProfileGivesOne) {
    struct Case {
        const char* what;
        std::optional<QString> deviceName;
        std::optional<QString> incomingName;
        std::vector<std::pair<QString, QString>> rows;
    } cases[] = {
        {"same name", QStringLiteral("Desk"), QStringLiteral("Desk"), {}},
        {"another name",
         QStringLiteral("Desk"),
         QStringLiteral("Office"),
         {{QStringLiteral("Desk"), QStringLiteral("Office")}}},
        {"no name in the profile", QStringLiteral("Desk"), std::nullopt, {}},
        {"device's name cut, none in the profile", std::nullopt, std::nullopt, {}},
        {"device's name cut, one in the profile",
         std::nullopt,
         QStringLiteral("Office"),
         {{QStringLiteral("not known"), QStringLiteral("Office")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile device;
        device.bleName = c.deviceName;
        Profile incoming = device;
        incoming.bleName = c.incomingName;
        EXPECT_EQ(deviceRows(device, incoming), c.rows);
    }
}
