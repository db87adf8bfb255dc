// SPDX-License-Identifier: GPL-3.0-or-later
// Every way the window offers to leave unsaved edits behind asks first,
// naming the button, and "Cancel" leaves the edit where it was without a
// single frame to the device.
#include "ui/panels/quick_settings/quick_settings_view.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"
#include "unsaved_edits_fixture.h"

#include <QAction>
#include <functional>

namespace pttkeys::test {
namespace {

class LeavingEditsTest : public UnsavedEditsTest {
public:
    // What the ways below do, as a person would.
    void trigger(const char* entry) {
        auto* action = view_->findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_NE(action, nullptr) << entry;
        action->trigger();
        ASSERT_TRUE(QTest::qWaitFor([this] {
            return emulated_->waitIdle() &&
                   !view_->findChild<QWidget*>(QStringLiteral("profileProgress"));
        }));
        settle();
    }
    void press(Qt::Key key) {
        QTest::keyClick(view_.get(), key);
        settle();
    }
    void show(const char* tab) {
        click(tab);
        settle();
    }
    void applyFirstPreset() {
        auto* presets = view_->findChild<QuickSettingsView*>();
        ASSERT_NE(presets, nullptr);
        QTest::mouseClick(presets->applyButton(0), Qt::LeftButton);
        settle();
    }
    void clickUndo() {
        CustomSnackBar* bar = currentSnackBar();
        ASSERT_NE(bar, nullptr);
        auto* undo = bar->findChild<QPushButton*>(QStringLiteral("snackBarAction"));
        ASSERT_NE(undo, nullptr);
        QTest::mouseClick(undo, Qt::LeftButton);
        settle();
    }
    void closeWindow() {
        view_->close();
        settle();
    }
    // Export and import go through this one file.
    void useProfileFile() {
        ProfileFileDialog::setAnswerSource(
            [path = files_.filePath(QStringLiteral("desk.json"))](ProfileFileDialog::Purpose,
                                                                  const QString&) { return path; });
    }

protected:
    QTemporaryDir files_;
};

using Step = std::function<void(LeavingEditsTest&)>;

struct Way {
    const char* name;
    int editedButton;
    Step prepare; // after the edit, before the question
    Step leave;
};

const Way kWays[] = {
    {"F5", 1, {}, [](LeavingEditsTest& t) { t.press(Qt::Key_F5); }},
    {"a product-menu choice", 1, {}, [](LeavingEditsTest& t) { t.trigger("productMicrophone"); }},
    {"closing", 1, {}, [](LeavingEditsTest& t) { t.closeWindow(); }},
    // Every preset writes Key 0 and Key 1.
    {"a preset", 1, [](LeavingEditsTest& t) { t.show("tabQuickSettings"); },
     [](LeavingEditsTest& t) { t.applyFirstPreset(); }},
    {"an import", 1,
     [](LeavingEditsTest& t) {
         t.useProfileFile();
         t.trigger("exportProfileEntry");
     },
     [](LeavingEditsTest& t) { t.trigger("importProfileEntry"); }},
    // The preset leaves Key 2's edit alone; its Undo puts every button back.
    {"Undo", 2,
     [](LeavingEditsTest& t) {
         t.show("tabQuickSettings");
         t.applyFirstPreset();
     },
     [](LeavingEditsTest& t) { t.clickUndo(); }},
};

TEST_F(LeavingEditsTest, EachWayAsksAndCancelSendsNothing) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        start(QStringLiteral("en"));
        auto firmware = emulated_->attachMultiButton();
        emulated_->scan();
        // Any question is answered from here on: a real one would wait for
        // a person.
        answer(Answer::cancel);
        const std::string chip = "keyChip_" + std::to_string(way.editedButton);
        click(chip.c_str());
        show("tabMacroEditor");
        click("pressAddEntry");
        settle();
        ASSERT_TRUE(marked(chip.c_str()));
        if (way.prepare)
            way.prepare(*this);
        ASSERT_TRUE(asked_.isEmpty()) << "asked before leaving: " << asked_.join('|').toStdString();
        firmware->clearReceived();

        way.leave(*this);
        // Every way is tried, whichever fails.
        EXPECT_EQ(asked_.size(), 1);
        EXPECT_TRUE(asked_.value(0).contains(QStringLiteral("Key %1").arg(way.editedButton)))
            << asked_.join('|').toStdString();
        EXPECT_TRUE(firmware->receivedFrames().empty());
        EXPECT_TRUE(view_->isVisible());
        EXPECT_EQ(controller().productType(), 6);
        EXPECT_TRUE(marked(chip.c_str()));
        const MacroConfig::Lists* lists = controller().macroConfig().shownLists(way.editedButton);
        EXPECT_TRUE(lists && lists->press.size() == 1u) << "the edit is gone";

        UnsavedChangesDialog::setAnswerSource({});
        asked_.clear();
        view_.reset();
        emulated_.reset();
    }
}

} // namespace
} // namespace pttkeys::test
