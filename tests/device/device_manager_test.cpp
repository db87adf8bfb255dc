// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/device_manager.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace pttkeys;

// Feeds short call sequences to the shared manager and counts the eventAccepted signals. A call is
// dropped only against the one just before it, so add, remove, add of 7 gives three.
TEST(DeviceManager, DropsACallThatRepeatsTheLastEvent) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> calls;
        int notifications;
    } cases[] = {
        {"two identical adds", {{"device_added", 7}, {"device_added", 7}}, 1},
        {"add, remove, add", {{"device_added", 7}, {"device_removed", 7}, {"device_added", 7}}, 3},
        {"adds with other values", {{"device_added", 1}, {"device_added", 2}}, 2},
        {"unknown method", {{"device_renamed", 1}}, 0},
    };
    for (const Case& c : cases) {
        DeviceManager& manager = DeviceManager::instance();
        // One manager serves all cases, so without the reset the second case's first add of 7
        // would count as a repeat.
        manager.reset();
        QSignalSpy spy(&manager, &DeviceManager::eventAccepted);
        for (const auto& [method, value] : c.calls)
            EXPECT_EQ(manager.handleCall(QString::fromLatin1(method), value), 0) << c.name;
        EXPECT_EQ(spy.count(), c.notifications) << c.name;
    }
}
