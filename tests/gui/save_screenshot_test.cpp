// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/key_lighting.h"
#include "home_screenshot_fixture.h"

namespace pttkeys::test {
namespace {

// Pictures of what a save tells, in each language: a work mode chosen but
// not stored (the chip and the tab marked), and a lighting save that the
// device did not keep (the red message with both values).
TEST_F(HomeScreenshotTest, ScreenshotsOfUnstoredModeAndReadBackMessage) {
    for (const char* language : {"en", "zh", "ar"}) {
        SCOPED_TRACE(language);
        auto firmware = connectIn(language);
        view_->resize(1100, 720);
        click("keyChip_1");
        settle();
        click("keyModeRadio_0");
        ASSERT_TRUE(emulated_->waitIdle());
        save(view_.get(), QStringLiteral("save-mode-applied-not-stored"));

        click("tabRgbSettings");
        settle();
        controller().keyLighting().setRgbColor(RgbColor::fromBytes({0x11, 0x22, 0x33}));
        firmware->setFaults({.ignoreWrites = true});
        click("rgbSaveButton");
        ASSERT_TRUE(emulated_->waitIdle());
        save(view_.get(), QStringLiteral("save-read-back-differs"));
        view_.reset();
        emulated_.reset();
    }
}

} // namespace
} // namespace pttkeys::test
