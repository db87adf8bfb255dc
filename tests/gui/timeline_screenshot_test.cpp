// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/timeline/simulated_button.h"
#include "home_screenshot_fixture.h"
#include "ui/dialogs/key_tester/key_tester_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace pttkeys::test {
namespace {

// Pictures of the Key Config tab with the timeline of a counted release loop,
// and of the key tester after a simulated press and release, in English,
// Chinese and Arabic.
TEST_F(HomeScreenshotTest, ScreenshotsOfTheTimelineAndTheKeyTester) {
    // Saves two pictures for each language: the Key Config tab with its timeline, and the key
    // tester after a press and a release. The simulated button behind the tester takes its
    // configuration from the emulated device's working settings, so both pictures rest on the same
    // macros. Each pass takes the button out of the view and closes the window before the next
    // language starts.
    for (const char* language : {"en", "zh", "ar"}) {
        auto firmware = connectIn(language, [](emulator::MultiButtonSettings& settings) {
            // Key 0: mode 1, Ctrl+Shift+M then M alone on press, a wheel
            // notch and a media key on release.
            settings.buttons[0].keyMode = 1;
            // A slot holds report id, delay in ms, data length and data: here report 6, 60 ms, 8
            // bytes. Press steps start at slot 0, release steps at slot 8.
            settings.buttons[0].macroSlots[0] = {6, 60, 8, {0x03, 0, 0x10, 0, 0, 0, 0, 0}};
            settings.buttons[0].macroSlots[1] = {6, 40, 8, {0, 0, 0x10, 0, 0, 0, 0, 0}};
            settings.buttons[0].macroSlots[8] = {7, 30, 4, {1, 0, 0, 1}};
            settings.buttons[0].macroSlots[9] = {5, 50, 2, {0xE9, 0}};
        });
        auto* list = find<QListWidget>("timelineList");
        // Waits for more rows than the key's own press and release, so the picture is not taken of
        // a list still being filled.
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() > 4; }));
        view_->resize(1100, 1100);
        save(view_.get(), QStringLiteral("timeline-keyconfig"));

        // Answers with Key 0's settings whatever button number is asked for.
        SimulatedButton simulated([&](int) -> std::optional<ButtonConfig> {
            const auto b = firmware->working().buttons[0];
            // The order differs between the two types: a slot has the delay before the length, a
            // MacroEntry the length before the delay. Only the first dataLength bytes are copied.
            auto entry = [](const emulator::MacroSlot& s, int slot) {
                return protocol::MacroEntry(
                    slot, s.reportId, s.dataLength, s.delayMs,
                    std::vector<int>(s.data.begin(), s.data.begin() + s.dataLength));
            };
            return ButtonConfig{b.keyMode,
                                b.loopInterval,
                                b.loopCount,
                                {entry(b.macroSlots[0], 0), entry(b.macroSlots[1], 1)},
                                {entry(b.macroSlots[8], 8), entry(b.macroSlots[9], 9)}};
        });
        // The view gets a pointer to a local object, so it must be set back to null before this
        // pass ends.
        view_->setSimulatedButton(&simulated);
        trigger("keyTesterEntry");
        auto* dialog = view_->window()->findChild<KeyTesterDialog*>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("keyTesterPress")),
                          Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("keyTesterRelease")),
                          Qt::LeftButton);
        auto* received = dialog->findChild<QListWidget*>(QStringLiteral("keyTesterList"));
        // Exactly 11 rows must arrive; any other final count times out here and no picture of the
        // tester is saved.
        ASSERT_TRUE(QTest::qWaitFor([&] { return received->count() == 11; }));
        auto* result = dialog->findChild<QLabel*>(QStringLiteral("keyTesterResult"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !result->text().isEmpty(); }));
        dialog->resize(760, 560);
        save(dialog, QStringLiteral("key-tester"));
        dialog->close();
        settle();
        view_->setSimulatedButton(nullptr);
        closeWindow();
    }
}

} // namespace
} // namespace pttkeys::test
