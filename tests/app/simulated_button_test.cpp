// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/demo_button_source.h"
#include "controller/localization_service.h"
#include "support/emulated_controller.h"
#include "ui/dialogs/key_tester/key_tester_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace pttkeys::test {
namespace {

// The demo's emulated device plays a button's timeline into the key tester:
// what it lists is what the tool's own timeline of that button says.
TEST(SimulatedButton, PressAndReleaseOfTheEmulatedButtonMatchItsTimeline) {
    LocalizationService::applyLocale(QLocale(QStringLiteral("en_US")));
    EmulatedController emulated;
    auto firmware = emulated.attachMultiButton();
    // A copy: the changes below reach the emulated device only when setWorking() hands the whole
    // set back.
    auto settings = firmware->working();
    // Key 0, mode 1: Ctrl+Shift+M for 20 ms on press, A for 10 ms on release.
    settings.buttons[0].keyMode = 1;
    // The fields are report 6, 20 ms, 8 data bytes, then the keyboard report: 0x03 is left Ctrl
    // (0x01) plus left Shift (0x02), and 0x10 in the third byte is M.
    settings.buttons[0].macroSlots[0] = {6, 20, 8, {0x03, 0, 0x10, 0, 0, 0, 0, 0}};
    // Slot 8, not slot 1, is where the release steps begin.
    settings.buttons[0].macroSlots[8] = {6, 10, 8, {0, 0, 0x04, 0, 0, 0, 0, 0}};
    firmware->setWorking(settings);
    // The scan follows setWorking() so that the controller reads the changed macros.
    emulated.scan();

    SimulatedButton simulated(emulatedButtonSource(emulated.backend()));
    KeyTesterDialog dialog(emulated.controller(), &simulated);
    dialog.show();
    auto* press = dialog.findChild<QPushButton*>(QStringLiteral("keyTesterPress"));
    auto* release = dialog.findChild<QPushButton*>(QStringLiteral("keyTesterRelease"));
    ASSERT_NE(press, nullptr);
    ASSERT_NE(release, nullptr);
    EXPECT_EQ(press->text(), QStringLiteral("Press Key 0"));
    EXPECT_EQ(release->text(), QStringLiteral("Release Key 0"));

    QTest::mouseClick(press, Qt::LeftButton);
    QTest::mouseClick(release, Qt::LeftButton);
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("keyTesterList"));
    // Three keys down and up, then A down and up, make 8 rows. The exact count also keeps
    // expected[row] below within its list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() == 8; }));
    const QStringList expected{"Ctrl down", "Shift down", "M down", "Ctrl up",
                               "Shift up",  "M up",       "A down", "A up"};
    for (int row = 0; row < list->count(); ++row) {
        // Only the end of a row is compared, so whatever stands before the key name does not
        // matter.
        EXPECT_TRUE(
            list->item(row)->text().endsWith(expected[row] + QStringLiteral(" (simulated)")))
            << list->item(row)->text().toStdString();
    }
    auto* result = dialog.findChild<QLabel*>(QStringLiteral("keyTesterResult"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return result->text() == QStringLiteral("Matches Key 0 (press and release)");
    })) << result->text().toStdString();
    EXPECT_TRUE(emulated.waitIdle());
    // The language is shared by the tests of the process, so it is put back for the next one.
    LocalizationService::applyLocale(LocalizationService::defaultLanguage());
}

} // namespace
} // namespace pttkeys::test
