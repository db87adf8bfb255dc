// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "ui/dialogs/profile_file_dialog.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QAction>
#include <QFile>
#include <QPushButton>

namespace pttkeys::test {
namespace {

class ProfileMenuTest : public HomeViewTest {
protected:
    void TearDown() override {
        ProfileFileDialog::setAnswerSource({});
        HomeViewTest::TearDown();
    }

    // A device whose button 3 and name differ from the factory state.
    std::shared_ptr<emulator::MultiButtonDevice> connectConfigured() {
        start(QStringLiteral("en"));
        auto firmware = emulated_->attachMultiButton();
        configured_ = firmware->working();
        emulator::ButtonState& button = configured_.buttons[2];
        button.keyMode = 3;
        button.lighting = {7, {0x12, 0x34, 0x56}, 9, 250};
        button.macroSlots[0] = {6, 20, 8, {1, 0, 4, 0, 0, 0, 0, 0}};
        button.macroSlots[8] = {5, 1000, 2, {0xE9, 0, 0, 0, 0, 0, 0, 0}};
        configured_.bleName = "Studio";
        configured_.autoShutdownSeconds = 600;
        firmware->setWorking(configured_);
        firmware->setFlash(configured_);
        emulated_->scan();
        return firmware;
    }

    void expectConfigured(const emulator::MultiButtonSettings& stored) {
        const emulator::ButtonState& button = stored.buttons[2];
        EXPECT_EQ(button.keyMode, 3);
        EXPECT_EQ(button.lighting, configured_.buttons[2].lighting);
        EXPECT_EQ(button.macroSlots, configured_.buttons[2].macroSlots);
        EXPECT_EQ(stored.bleName, "Studio");
        EXPECT_EQ(stored.autoShutdownSeconds, 600);
    }

    void trigger(const char* entry) {
        auto* action = view_->findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_NE(action, nullptr) << entry;
        EXPECT_TRUE(action->isEnabled()) << entry;
        action->trigger();
        ASSERT_TRUE(QTest::qWaitFor([this] { return emulated_->waitIdle() && !activeProgress(); }));
        settle();
    }

    bool activeProgress() const {
        return view_->findChild<QWidget*>(QStringLiteral("profileProgress")) != nullptr;
    }

    void answerFileDialog(const QString& path) {
        ProfileFileDialog::setAnswerSource(
            [path](ProfileFileDialog::Purpose, const QString&) { return path; });
    }

    QString toast() const {
        CustomSnackBar* bar = currentSnackBar();
        return bar ? bar->text() : QString();
    }

    emulator::MultiButtonSettings configured_;
    QTemporaryDir files_;
};

TEST_F(ProfileMenuTest, UndoAfterAFactoryResetPutsTheSettingsBack) {
    auto firmware = connectConfigured();
    FactoryResetDialog::setAnswerSource([](QWidget*) { return true; });
    click("factoryResetButton");
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    ASSERT_EQ(firmware->working().bleName, "PTT Button") << "the reset happened";

    CustomSnackBar* bar = currentSnackBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), QStringLiteral("Factory reset successful!"));
    auto* undo = bar->findChild<QPushButton*>(QStringLiteral("snackBarAction"));
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->accessibleName(), QStringLiteral("Undo"));
    QTest::mouseClick(undo, Qt::LeftButton);
    // The undo writes every button and reads every macro slot back: on a
    // loaded machine that takes longer than the default wait.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return toast().startsWith(QStringLiteral("The previous settings are back.")); },
        60000));
    // Nothing the device cannot report was written by this tool here.
    EXPECT_TRUE(toast().endsWith(QStringLiteral(
        "The loop values and status colours were not known and were not restored.")));
    ASSERT_TRUE(emulated_->waitIdle());
    expectConfigured(firmware->flash());
}

TEST_F(ProfileMenuTest, ExportedProfileImportsBackThroughTheMenu) {
    auto firmware = connectConfigured();
    const QString path = files_.filePath(QStringLiteral("desk.json"));
    answerFileDialog(path);
    trigger("exportProfileEntry");
    EXPECT_EQ(toast(), QStringLiteral("Profile exported."));
    ASSERT_TRUE(QFile::exists(path));

    // The device goes back to its factory state, in flash too: only the
    // import can bring the configuration back.
    const emulator::MultiButtonSettings factory = emulator::MultiButtonDevice().working();
    firmware->setWorking(factory);
    firmware->setFlash(factory);
    ASSERT_NE(firmware->flash().buttons[2].keyMode, 3);
    ASSERT_NE(firmware->flash().bleName, "Studio");
    trigger("importProfileEntry");
    expectConfigured(firmware->flash());
    EXPECT_EQ(toast(), QStringLiteral("Profile applied."));
    auto* undo = currentSnackBar()->findChild<QPushButton*>(QStringLiteral("snackBarAction"));
    EXPECT_NE(undo, nullptr) << "an import can be undone";
}

TEST_F(ProfileMenuTest, AWrongFileIsRefusedNamingTheFieldAndWritesNothing) {
    auto firmware = connectConfigured();
    const QString path = files_.filePath(QStringLiteral("desk.json"));
    answerFileDialog(path);
    trigger("exportProfileEntry");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray json = file.readAll().replace("\"blePower\": 5", "\"blePower\": 12");
    file.resize(0);
    file.write(json);
    file.close();
    firmware->clearReceived();

    trigger("importProfileEntry");
    EXPECT_EQ(toast(), QStringLiteral("The profile was not applied, wrong field: device.blePower"));
    EXPECT_EQ(currentSnackBar()->color(), MyStyles::failure());
    EXPECT_TRUE(firmware->receivedFrames().empty());
}

TEST_F(ProfileMenuTest, EntriesNeedAMultiButtonDevice) {
    start(QStringLiteral("en"));
    for (const char* entry : {"exportProfileEntry", "importProfileEntry", "restoreSnapshotEntry"}) {
        auto* action = view_->findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled()) << entry;
        EXPECT_FALSE(action->text().isEmpty()) << entry;
    }
}

} // namespace
} // namespace pttkeys::test
