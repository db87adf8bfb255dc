// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/safety_net.h"
#include "controller/translate.h"
#include "home_view_fixture.h"
#include "ui/dialogs/profile_file_dialog.h"
#include "ui/theme/my_theme.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace pttkeys::test {
namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString describeFocus() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? QStringLiteral("%1 '%2'").arg(focus->objectName(), focus->accessibleName())
                 : QStringLiteral("nothing");
}

// The rows of Key Config's event list are hidden to assistive technology
// while another tab is shown, as the list itself is.
TEST_F(HomeViewTest, EventListRowsAreHiddenWhileAnotherTabIsShown) {
    start(QStringLiteral("en"));
    emulated_->attachMultiButton();
    emulated_->scan();
    controller().changeTab(1);
    settle();
    auto* list = find<QListWidget>("timelineList");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 0);
    QAccessibleInterface* node = accessible(list);
    ASSERT_GT(node->childCount(), 0);
    auto rowHidden = [node](int index) { return node->child(index)->state().invisible; };
    EXPECT_FALSE(rowHidden(0));
    controller().changeTab(0);
    settle();
    ASSERT_FALSE(list->isVisible());
    for (int index = 0; index < node->childCount(); ++index)
        EXPECT_TRUE(rowHidden(index)) << index;
    controller().changeTab(1);
    settle();
    EXPECT_FALSE(rowHidden(0));
}

// The bars that follow a snapshot and a profile transfer are named by what
// they say.
TEST_F(HomeViewTest, ProgressDialogsAreNamed) {
    start(QStringLiteral("en"));
    emulated_->attachMultiButton();
    emulated_->scan();
    settle();

    emit controller().safetyNet().snapshotStarted();
    auto* snapshot = view_->findChild<QProgressDialog*>(QStringLiteral("snapshotProgress"));
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(accessible(snapshot)->text(QAccessible::Name),
              QStringLiteral("Taking a snapshot of the device…"));
    emit controller().safetyNet().snapshotEnded();
    settle();

    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("profile.json"));
    ProfileFileDialog::setAnswerSource(
        [path](ProfileFileDialog::Purpose, const QString&) { return path; });
    view_->findChild<QAction*>(QStringLiteral("exportProfileEntry"))->trigger();
    auto* transfer = view_->findChild<QProgressDialog*>(QStringLiteral("profileProgress"));
    ASSERT_NE(transfer, nullptr);
    const QString name = accessible(transfer)->text(QAccessible::Name);
    EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(name, transfer->labelText());
    ASSERT_TRUE(QTest::qWaitFor([this] {
        return emulated_->waitIdle() &&
               !view_->findChild<QWidget*>(QStringLiteral("profileProgress"));
    }));
    ProfileFileDialog::setAnswerSource({});
}

class DeviceSaveNames : public HomeViewTest, public ::testing::WithParamInterface<const char*> {};

// Voice control finds a button by the words on it: each of the Device tab's
// three saves carries them in its name, and the card it saves, so a screen
// reader listing the buttons tells them apart.
TEST_P(DeviceSaveNames, HoldTheVisibleWordsAndTheCard) {
    start(QString::fromLatin1(GetParam()));
    emulated_->attachMultiButton();
    emulated_->scan();
    controller().changeTab(5);
    settle();
    QStringList names;
    for (const auto& [button, card] :
         {std::pair{"blePowerSaveButton", "BLE Power"}, std::pair{"bleNameSaveButton", "BLE Name"},
          std::pair{"autoShutdownSaveButton", "Auto Shutdown"}}) {
        SCOPED_TRACE(button);
        auto* save = find<QPushButton>(button);
        ASSERT_NE(save, nullptr);
        const QString name = accessible(save)->text(QAccessible::Name);
        EXPECT_TRUE(name.contains(save->text())) << name.toStdString();
        EXPECT_FALSE(save->text().isEmpty());
        const QString cardTitle = translated(card);
        EXPECT_TRUE(name.contains(cardTitle)) << name.toStdString();
        names << name;
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Languages, DeviceSaveNames, ::testing::Values("en", "zh", "ar"));

// Assistive technology moves the focus to a header button or the tab row through
// the widget's focus action, as to every other control.
TEST_F(HomeViewTest, HeaderButtonsAndTabsTakeTheFocusFromAssistiveTechnology) {
    start(QStringLiteral("en"));
    emulated_->attachMultiButton();
    emulated_->scan();
    settle();
    view_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
    QList<QWidget*> targets;
    for (QToolButton* button : find("headerBar")->findChildren<QToolButton*>())
        if (button->isVisible() && button->isEnabled())
            targets << button;
    ASSERT_GE(targets.size(), 4);
    targets << find("tabQuickSettings"); // the row's one Tab stop
    for (QWidget* target : targets) {
        SCOPED_TRACE(target->objectName().toStdString());
        QAccessibleActionInterface* actions = accessible(target)->actionInterface();
        ASSERT_NE(actions, nullptr);
        const QString focus = QAccessibleActionInterface::setFocusAction();
        ASSERT_TRUE(actions->actionNames().contains(focus));
        actions->doAction(focus);
        EXPECT_TRUE(QTest::qWaitFor([target] { return target->hasFocus(); }));
        EXPECT_TRUE(accessible(target)->state().focused);
    }
}

// F5 over unsaved edits asks first; when the person keeps the edits, the
// focus is back where it was, on every control tried, not on the first
// control of the panel.
TEST_F(HomeViewTest, CancellingTheReadAgainQuestionLeavesTheFocusWhereItWas) {
    start(QStringLiteral("en"));
    emulated_->attachMultiButton();
    emulated_->scan();
    click("tabMacroEditor");
    settle();
    view_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
    click("pressAddEntry");
    click("pressAddEntry");
    settle();
    QList<QWidget*> places{find("pressAddEntry"), find("releaseAddEntry"), find("macroSaveButton")};
    for (QLineEdit* field : find("macroEditorPanel")->findChildren<QLineEdit*>())
        if (field->isVisible()) {
            places << field;
            break;
        }
    for (QWidget* place : places) {
        ASSERT_NE(place, nullptr);
        SCOPED_TRACE(place->objectName().toStdString());
        place->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([place] { return place->hasFocus(); }));
        bool asked = false;
        QTimer::singleShot(0, [&asked] {
            QWidget* question = QApplication::activeModalWidget();
            ASSERT_NE(question, nullptr);
            asked = true;
            QTest::mouseClick(
                question->findChild<QPushButton*>(QStringLiteral("unsavedChangesCancel")),
                Qt::LeftButton);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        EXPECT_TRUE(asked);
        settle();
        EXPECT_TRUE(QTest::qWaitFor([place] { return place->hasFocus(); }))
            << "focus on " << describeFocus().toStdString();
    }
}

// The focused tab is framed in the theme's dark focus colour all round,
// which no unfocused tab shows.
TEST_F(HomeViewTest, TheFocusedTabIsFramed) {
    MyTheme::apply(*qApp);
    start(QStringLiteral("en"));
    emulated_->attachMultiButton();
    emulated_->scan();
    settle();
    view_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
    auto framePixels = [](QWidget* tab) {
        const QImage image = tab->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(0x0D, 0x47, 0xA1) ? 1 : 0;
        return count;
    };
    for (const char* name : {"tabQuickSettings", "tabKeyConfig"}) {
        SCOPED_TRACE(name);
        auto* tab = find<QPushButton>(name);
        find("keyChip_0")->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([tab] { return !tab->hasFocus(); }));
        EXPECT_EQ(framePixels(tab), 0);
        tab->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([tab] { return tab->hasFocus(); }));
        // All round: along the top and the bottom and down both sides.
        EXPECT_GT(framePixels(tab), 2 * (tab->width() - 16) + 2 * (tab->height() - 16));
    }
    qApp->setStyleSheet(QString());
}

} // namespace
} // namespace pttkeys::test
