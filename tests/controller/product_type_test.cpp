// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/emulated_controller.h"

#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;
using Commands = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

// Each case builds its own controller, so labels left by type 1 cannot satisfy the checks for type
// 5.
TEST(ProductType, LabelsFollowTheTypeAndUnknownCodesChangeNothing) {
    struct Case {
        int type;
        const char* title;
        QStringList names;
        bool showAll;
    } cases[] = {
        {1, "product (desktop)", {"PTT", "PTT1", "PTT2", "PTT3"}, true},
        {5, "product (microphone)", {"PTT", "PTT1", "Vol+", "Vol-"}, true},
    };
    for (const Case& c : cases) {
        EmulatedController rig;
        // Starts away from 0, so a reset to the first button would show up as 0 instead of 2.
        rig->currentButton.set(2);
        rig->setProductType(c.type);
        EXPECT_EQ(rig->productTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ((QStringList{rig->buttonName1(), rig->buttonName2(), rig->buttonName3(),
                               rig->buttonName4()}),
                  c.names);
        EXPECT_EQ(rig->showAllButtons(), c.showAll);
        EXPECT_EQ(rig->currentButton(), 2) << "the legacy types keep the current button";
    }

    EmulatedController rig;
    // Type 3 has no row in the table. The second label tells that nothing was applied: types 1 and
    // 5 both make it PTT1, while a new controller holds PTT2.
    rig->setProductType(3);
    EXPECT_EQ(rig->productTitle(), QStringLiteral("product (microphone)"));
    EXPECT_EQ(rig->buttonName2(), QStringLiteral("PTT2")) << "still the initial labels";
    EXPECT_TRUE(rig->isIdle()) << "nothing queued";
}

TEST(ProductType, ChoosingTheMultiButtonTypeIdentifiesAgain) {
    EmulatedController rig;
    auto legacy = rig.attachLegacy();
    rig.scan();
    // Drops the frames the scan caused, so the command list checked at the end holds just what
    // choosing type 6 sends.
    legacy->clearReceived();
    // The button and tab start at nonzero values so that their return to 0 can be seen.
    rig->keyCount.set(4);
    rig->currentButton.set(3);
    rig->selectedTab.set(2);

    rig->productType.set(6);
    rig->setProductType(6);
    EXPECT_EQ(rig->productTitle(), QStringLiteral("Key Settings"));
    EXPECT_FALSE(rig->showAllButtons());
    EXPECT_EQ(rig->currentButton(), 0);
    EXPECT_EQ(rig->selectedTab(), 0);
    // The two reads are queued, so the received commands are compared after the queue has drained.
    ASSERT_TRUE(rig.waitIdle());
    // The older device answers neither read: the key count stays as it was.
    EXPECT_EQ(EmulatedController::commands(*legacy), (Commands{{0xBB, 0x01}, {0xBB, 0x02}}));
    EXPECT_EQ(rig->keyCount(), 4);
}
