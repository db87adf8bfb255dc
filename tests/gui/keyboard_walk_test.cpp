// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/key_mode_config.h"
#include "controller/features/legacy_assignment.h"
#include "focus_walk.h"
#include "home_view_fixture.h"
#include "ui/accessibility/focus_group.h"
#include "ui/dialogs/key_picker_dialog.h"
#include "ui/home/tab_row.h"
#include "ui/home/tabbed_body.h"
#include "ui/legacy/legacy_button_tabs.h"
#include "ui/legacy/legacy_key_screen.h"
#include "ui/legacy/toggle_switch.h"
#include "ui/legacy/work_mode_card.h"
#include "ui/widgets/keyboard_gen.h"
#include "ui/widgets/virtual_key_button.h"
#include "ui/widgets/virtual_keyboard.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace pttkeys::test {
namespace {

QString describe(const QWidget* widget) {
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(widget->metaObject()->className()),
                                         widget->objectName());
}

// Both screens walked with the keyboard alone: Tab reaches every group and
// field, the arrow keys every member of a group, Space and Enter act.
class KeyboardWalkTest : public HomeViewTest {
protected:
    void activate() {
        view_->activateWindow();
        QApplication::setActiveWindow(view_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
    }

    // The controls under `roots` that neither Tab nor the arrow keys reach.
    QStringList unreached(const QList<QWidget*>& roots) {
        find("rescanButton")->setFocus(Qt::OtherFocusReason);
        const QSet<QWidget*> reached = arrowClosure(tabStops(view_.get()));
        QStringList missing;
        for (QWidget* root : roots) {
            for (QWidget* control : controlsIn(root)) {
                if (!reached.contains(control))
                    missing << describe(control);
            }
        }
        return missing;
    }

    // Moves focus into a group at its Tab stop, then `steps` times to the
    // next member on screen, and presses `key` there.
    void actInGroup(QWidget* tabStop, int steps, Qt::Key key = Qt::Key_Space) {
        ASSERT_NE(tabStop, nullptr);
        tabStop->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Home);
        for (int step = 0; step < steps; ++step)
            pressKey(Qt::Key_Right);
        pressKey(key);
        ASSERT_TRUE(emulated_->waitIdle());
        settle();
    }

    QWidget* tabStopOf(QWidget* member) {
        for (QWidget* sibling : member->parentWidget()->findChildren<QWidget*>()) {
            if (sibling->focusPolicy() & Qt::TabFocus &&
                sibling->metaObject() == member->metaObject() && sibling->isVisible())
                return sibling;
        }
        return nullptr;
    }
};

TEST_F(KeyboardWalkTest, LegacyScreenIsReachedAndWorkedWithTheKeyboardAlone) {
    start();
    emulated_->attachLegacy();
    emulated_->scan();
    activate();
    auto* screen = static_cast<LegacyKeyScreen*>(view_->legacyBody());
    EXPECT_EQ(unreached({find("headerBar"), screen}), QStringList());

    // All four button tabs: one Tab stop, the arrows between them, Space
    // (and Enter) chooses.
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        QWidget* tab = find(QStringLiteral("legacyTab_%1").arg(index).toLatin1().constData());
        ASSERT_TRUE(tab->isVisible());
        actInGroup(tabStopOf(tab), index, index % 2 ? Qt::Key_Return : Qt::Key_Space);
        EXPECT_EQ(controller().currentButton(), index);
        EXPECT_TRUE(tab->hasFocus());
    }
    for (int mode = 0; mode < 3; ++mode) {
        actInGroup(tabStopOf(screen->workModeCard()->option(0)), 0);
        for (int step = 0; step < mode; ++step)
            pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Space);
        EXPECT_EQ(controller().legacyAssignment().workMode(), mode);
    }
    screen->hexSwitch()->setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Space);
    EXPECT_TRUE(controller().legacyAssignment().hexMode());

    // A key of each keyboard, by its Tab stop, marked with Space.
    for (KeyboardGen* keyboard : screen->keyboards()) {
        SCOPED_TRACE(keyboard->objectName().toStdString());
        QWidget* stop = nullptr;
        for (VirtualKeyButton* key : keyboard->keyboard()->keyButtons()) {
            if (key->focusPolicy() & Qt::TabFocus)
                stop = key;
        }
        ASSERT_NE(stop, nullptr);
        stop->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Right);
        auto* key = qobject_cast<VirtualKeyButton*>(QApplication::focusWidget());
        ASSERT_NE(key, nullptr);
        // BackSpace reports nothing while there is nothing to delete.
        if (key->key()->name == QLatin1String("BackSpace"))
            pressKey(Qt::Key_Right);
        key = qobject_cast<VirtualKeyButton*>(QApplication::focusWidget());
        pressKey(Qt::Key_Space);
        settle();
        EXPECT_TRUE(key->key()->selected) << key->objectName().toStdString();
        controller().legacyAssignment().cleanAllData();
        settle();
    }
}

TEST_F(KeyboardWalkTest, MultiButtonScreenIsReachedAndWorkedWithTheKeyboardAlone) {
    start();
    emulated_->attachMultiButton();
    emulated_->scan();
    activate();
    QWidget* firstTab = find("tabQuickSettings");
    for (int index = 0; index < TabRow::kTabCount; ++index) {
        SCOPED_TRACE(index);
        actInGroup(tabStopOf(firstTab), index);
        ASSERT_EQ(controller().selectedTab(), index);
        EXPECT_EQ(unreached({find("headerBar"), find("keySelectorRow"), find("tabRow"),
                             view_->tabbedBody()->panel(index)}),
                  QStringList());
    }

    for (int chip = 0; chip < controller().keyCount(); ++chip) {
        actInGroup(tabStopOf(find("keyChip_0")), chip);
        EXPECT_EQ(controller().currentButton(), chip);
    }

    actInGroup(tabStopOf(firstTab), 1);
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        QWidget* radio = find(QStringLiteral("keyModeRadio_%1").arg(mode).toLatin1().constData());
        QWidget* stop = nullptr;
        for (int other = 0; other < 4; ++other) {
            QWidget* candidate =
                find(QStringLiteral("keyModeRadio_%1").arg(other).toLatin1().constData());
            if (candidate->focusPolicy() & Qt::TabFocus)
                stop = candidate;
        }
        ASSERT_NE(stop, nullptr);
        stop->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Home);
        for (int step = 0; step < mode; ++step)
            pressKey(Qt::Key_Down);
        EXPECT_TRUE(radio->hasFocus());
        pressKey(Qt::Key_Space);
        ASSERT_TRUE(emulated_->waitIdle());
        EXPECT_EQ(controller().keyModeConfig().keyMode(), mode);
    }
}

// One Tab stop per group: the six tabs, the chips and the mode choices are
// passed with one Tab press each, and Tab enters a group at its checked member.
TEST_F(KeyboardWalkTest, EachGroupIsOneTabStopEnteredAtItsCheckedMember) {
    start();
    emulated_->attachMultiButton();
    emulated_->scan();
    controller().changeTab(1);
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    activate();
    find("rescanButton")->setFocus(Qt::OtherFocusReason);
    const QList<QWidget*> stops = tabStops(view_.get());
    auto countOf = [&](const QString& prefix) {
        return std::count_if(stops.begin(), stops.end(),
                             [&](QWidget* w) { return w->objectName().startsWith(prefix); });
    };
    EXPECT_EQ(countOf(QStringLiteral("tab")), 1);
    EXPECT_EQ(countOf(QStringLiteral("keyChip_")), 1);
    EXPECT_EQ(countOf(QStringLiteral("keyModeRadio_")), 1);
    EXPECT_TRUE(stops.contains(find("tabKeyConfig")));
    EXPECT_TRUE(stops.contains(find("keyChip_0")));
    // No scrolled area takes a Tab stop of its own; a list does, so its
    // rows can be read one by one (the Key Config tab's timeline).
    for (QWidget* stop : stops) {
        if (!qobject_cast<QAbstractItemView*>(stop)) {
            EXPECT_EQ(qobject_cast<QAbstractScrollArea*>(stop), nullptr)
                << describe(stop).toStdString();
        }
    }
}

// Tab goes in reading order: header, chips, tab row, the shown panel, its
// save button last; every stop is a control that shows its focus (no bare
// container); steps added to a macro are reached right after the step
// before them.
TEST_F(KeyboardWalkTest, TabFollowsReadingOrderAndNewStepsJoinInPlace) {
    start();
    emulated_->attachMultiButton();
    emulated_->scan();
    activate();
    click("tabMacroEditor");
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    for (const char* add : {"pressAddEntry", "pressAddEntry", "releaseAddEntry"})
        click(add);
    settle();

    find("rescanButton")->setFocus(Qt::OtherFocusReason);
    QList<QWidget*> stops = tabStops(view_.get());
    const QList<QWidget*> regions{find("headerBar"), find("keySelectorRow"), find("tabRow"),
                                  view_->tabbedBody()->panel(2)};
    auto regionOf = [&](const QWidget* stop) {
        for (int i = 0; i < regions.size(); ++i)
            if (regions[i]->isAncestorOf(stop))
                return i;
        return -1;
    };
    // The walk started inside the header: turn it to start at the header's
    // first stop.
    for (int turn = 0;
         turn < stops.size() && !(regionOf(stops.first()) == 0 && regionOf(stops.last()) != 0);
         ++turn)
        stops.append(stops.takeFirst());
    int region = 0;
    QStringList order;
    for (QWidget* stop : stops) {
        order << describe(stop);
        const int at = regionOf(stop);
        EXPECT_GE(at, region) << describe(stop).toStdString() << " comes out of reading order";
        region = std::max(region, at);
        EXPECT_FALSE(qobject_cast<QAbstractScrollArea*>(stop) || qobject_cast<QLabel*>(stop) ||
                     stop->metaObject() == &QWidget::staticMetaObject ||
                     stop->metaObject() == &QFrame::staticMetaObject)
            << describe(stop).toStdString() << " is a stop that shows nothing";
    }
    ASSERT_FALSE(stops.isEmpty());
    EXPECT_EQ(stops.last(), find("macroSaveButton")) << order.join(QLatin1Char('\n')).toStdString();
    auto next = [&](const char* name) {
        const qsizetype at = stops.indexOf(find(name));
        return at >= 0 && at + 1 < stops.size() ? stops[at + 1] : nullptr;
    };
    EXPECT_EQ(next("pressAddEntry"), find("pressStep1Kind"));
    EXPECT_EQ(next("pressStep1Remove"), find("pressStep2Kind"));
    EXPECT_EQ(next("pressStep2Remove"), find("releaseAddEntry"));
    EXPECT_EQ(next("releaseAddEntry"), find("releaseStep1Kind"));
}

// Ctrl+1 .. Ctrl+6 show a tab and put the focus on its first control.
TEST_F(KeyboardWalkTest, CtrlNumberShowsATabAndFocusesItsFirstControl) {
    start();
    emulated_->attachMultiButton();
    emulated_->scan();
    activate();
    find("rescanButton")->setFocus(Qt::OtherFocusReason);
    for (int index = TabRow::kTabCount - 1; index >= 0; --index) {
        SCOPED_TRACE(index);
        pressKey(static_cast<Qt::Key>(Qt::Key_1 + index), Qt::ControlModifier);
        ASSERT_TRUE(emulated_->waitIdle());
        settle();
        EXPECT_EQ(controller().selectedTab(), index);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(view_->tabbedBody()->panel(index)->isAncestorOf(focused))
            << describe(focused).toStdString();
    }
}

// From the start to a saved macro step with the keyboard alone: Ctrl+3 to
// the Macro Editor, Space on "Add Entry", Tab to the step's key button,
// Space for the picker, Ctrl+S. The device holds Ctrl+Shift+M.
TEST_F(KeyboardWalkTest, AMacroStepIsMadeAndSavedWithTheKeyboardAlone) {
    start();
    auto firmware = emulated_->attachMultiButton();
    emulated_->scan();
    activate();
    KeyPickerDialog::setAnswerSource([](QWidget*, const std::vector<int>&) {
        return std::optional<std::vector<int>>(std::vector<int>{0x03, 0, 0x10, 0, 0, 0, 0, 0});
    });
    find("rescanButton")->setFocus(Qt::OtherFocusReason);
    pressKey(Qt::Key_3, Qt::ControlModifier);
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    ASSERT_EQ(QApplication::focusWidget(), find("pressAddEntry"));
    pressKey(Qt::Key_Space);
    settle();
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), find("pressStep1Kind"));
    pressKey(Qt::Key_Tab);
    QWidget* pick = QApplication::focusWidget();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->objectName(), QStringLiteral("keyboardStepPick"));
    pressKey(Qt::Key_Space);
    settle();
    auto* keys = find("pressStep1")->findChild<QLabel*>(QStringLiteral("keyboardStepKeys"));
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->text(), QStringLiteral("Ctrl+Shift+M"));
    pressKey(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    KeyPickerDialog::setAnswerSource({});
    const emulator::MacroSlot stored = firmware->flash().buttons[0].macroSlots[0];
    EXPECT_EQ(stored.reportId, 6);
    EXPECT_EQ(stored.data[0], 0x03);
    EXPECT_EQ(stored.data[2], 0x10);
}

} // namespace
} // namespace pttkeys::test
