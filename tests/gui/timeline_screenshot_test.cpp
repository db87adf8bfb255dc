// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/timeline/simulated_button.h"
#include "home_view_fixture.h"
#include "screenshot_folder.h"
#include "ui/dialogs/key_tester/key_tester_dialog.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace pttkeys::test {
namespace {

// Pictures of the Key Config tab with the timeline of a counted release loop,
// and of the key tester after a simulated press and release, in English,
// Chinese and Arabic, when PTTKEYS_SCREENSHOT_DIR names a folder.
TEST_F(HomeViewTest, ScreenshotsOfTheTimelineAndTheKeyTester) {
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set PTTKEYS_SCREENSHOT_DIR to render the pictures";
    auto save = [&](QWidget* widget, const QString& name) {
        settle();
        savePicture(widget, folder, name);
    };

    for (const char* language : {"en", "zh", "ar"}) {
        const QString suffix = QStringLiteral("-%1").arg(QString::fromLatin1(language));
        start(QString::fromLatin1(language));
        auto firmware = emulated_->attachMultiButton();
        auto settings = firmware->working();
        // Key 0: mode 1, Ctrl+Shift+M then M alone on press, a wheel notch
        // and a media key on release.
        settings.buttons[0].keyMode = 1;
        settings.buttons[0].macroSlots[0] = {6, 60, 8, {0x03, 0, 0x10, 0, 0, 0, 0, 0}};
        settings.buttons[0].macroSlots[1] = {6, 40, 8, {0, 0, 0x10, 0, 0, 0, 0, 0}};
        settings.buttons[0].macroSlots[8] = {7, 30, 4, {1, 0, 0, 1}};
        settings.buttons[0].macroSlots[9] = {5, 50, 2, {0xE9, 0}};
        firmware->setWorking(settings);
        emulated_->scan();
        click("tabKeyConfig");
        ASSERT_TRUE(emulated_->waitIdle());
        auto* list = find<QListWidget>("timelineList");
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->count() > 4; }));
        view_->resize(1100, 1100);
        save(view_.get(), QStringLiteral("timeline-keyconfig") + suffix);

        SimulatedButton simulated([&](int) -> std::optional<ButtonConfig> {
            const auto b = firmware->working().buttons[0];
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
        view_->setSimulatedButton(&simulated);
        auto* entry = view_->findChild<QAction*>(QStringLiteral("keyTesterEntry"));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        auto* dialog = view_->window()->findChild<KeyTesterDialog*>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("keyTesterPress")),
                          Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("keyTesterRelease")),
                          Qt::LeftButton);
        auto* received = dialog->findChild<QListWidget*>(QStringLiteral("keyTesterList"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return received->count() == 11; }));
        auto* result = dialog->findChild<QLabel*>(QStringLiteral("keyTesterResult"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !result->text().isEmpty(); }));
        dialog->resize(760, 560);
        save(dialog, QStringLiteral("key-tester") + suffix);
        dialog->close();
        settle();
        view_->setSimulatedButton(nullptr);
        view_.reset();
        emulated_.reset();
    }
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace pttkeys::test
