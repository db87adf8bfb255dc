// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/device_link.h"
#include "controller/localization_service.h"
#include "controller/translate.h"
#include "focus_walk.h"
#include "home_view_fixture.h"
#include "support/assistive_input.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/color_picker/color_picker_dialog.h"
#include "ui/dialogs/device_log_window.h"
#include "ui/dialogs/factory_reset_dialog.h"
#include "ui/dialogs/key_picker_dialog.h"
#include "ui/dialogs/media_picker_dialog.h"
#include "ui/dialogs/permission_dialog.h"
#include "ui/home/connection_badge.h"
#include "ui/home/tab_row.h"
#include "ui/home/tabbed_body.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <map>

namespace pttkeys::test {
namespace {

// Gives class and object name for failure messages, since a control that fails for having no
// accessible name cannot be identified by it.
QString describe(const QWidget* widget) {
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(widget->metaObject()->className()),
                                         widget->objectName());
}

QAccessibleInterface* accessible(QObject* object) {
    // Qt owns the returned interface and keeps it in its cache, so callers must not delete it.
    return QAccessible::queryAccessibleInterface(object);
}

bool hasChinese(const QString& text) {
    // One ideograph is enough. Punctuation does not count, as it does not belong to the Han
    // script, and neither do Latin words in a mixed text.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Han; });
}

bool hasArabic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

// Every node of the tree below `node` that assistive technology is shown.
void collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& nodes) {
    // An invisible node ends the descent, so its whole subtree is left out even where a child does
    // not report itself as invisible. Parents are added before their children.
    if (!node || node->state().invisible)
        return;
    nodes.append(node);
    for (int index = 0; index < node->childCount(); ++index)
        collect(node->child(index), nodes);
}

// The roles that must have distinct names within a panel. Text fields and other controls are left
// out, so two of them may share a name.
bool isButtonRole(QAccessible::Role role) {
    return role == QAccessible::Button || role == QAccessible::ButtonMenu ||
           role == QAccessible::RadioButton || role == QAccessible::CheckBox ||
           role == QAccessible::PageTab;
}

// The parameter is the language code given to start(), so each TEST_P of this suite runs once per
// language.
class AccessibilityTreeTest : public HomeViewTest,
                              public ::testing::WithParamInterface<const char*> {
protected:
    QString language() const { return QString::fromLatin1(GetParam()); }

    // What each check sees of the screen shown now: every control named;
    // no unnamed picture; no Chinese in English; no two buttons of one
    // panel alike.
    void checkShownScreen(const QList<QWidget*>& panels) {
        // Two different sets are checked: the nodes that assistive technology is shown, for
        // pictures and language, and then the widgets found by controlsIn, for names.
        QList<QAccessibleInterface*> nodes;
        collect(accessible(view_.get()), nodes);
        for (QAccessibleInterface* node : nodes) {
            const QString name = node->text(QAccessible::Name);
            if (node->role() == QAccessible::Graphic) {
                EXPECT_FALSE(name.isEmpty())
                    << "unnamed picture in " << node->object()->objectName().toStdString();
            }
            // Name and description are joined so that one search covers both. The other languages
            // are skipped, since Chinese text is expected in one of them.
            if (language() == QLatin1String("en")) {
                EXPECT_FALSE(hasChinese(name + node->text(QAccessible::Description)))
                    << name.toStdString();
            }
        }
        for (QWidget* control : controlsIn(view_.get())) {
            QAccessibleInterface* node = accessible(control);
            // A failed ASSERT leaves this helper but not the test that called it, so the remaining
            // tabs are still checked.
            ASSERT_NE(node, nullptr);
            EXPECT_FALSE(node->text(QAccessible::Name).trimmed().isEmpty())
                << describe(control).toStdString();
        }
        for (QWidget* panel : panels) {
            // Starts empty for each panel, so the same name may appear once in the header and once
            // in a tab.
            std::map<QString, QString> seen;
            for (QWidget* control : controlsIn(panel)) {
                QAccessibleInterface* node = accessible(control);
                if (!isButtonRole(node->role()))
                    continue;
                const QString name = node->text(QAccessible::Name);
                // emplace leaves an existing entry alone and returns it, so when fresh is false,
                // at->second still describes the first button with that name and the message can
                // show both.
                const auto [at, fresh] = seen.emplace(name, describe(control));
                EXPECT_TRUE(fresh) << "two buttons named '" << name.toStdString()
                                   << "': " << at->second.toStdString() << " and "
                                   << describe(control).toStdString();
            }
        }
    }

    void expectRole(const char* objectName, QAccessible::Role role) {
        QWidget* widget = find(objectName);
        // Ends only this helper when the widget is not found, so the caller goes on with its other
        // roles.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(accessible(widget)->role(), role) << objectName;
    }
};

// Walks through the six tabs of the multi-button screen and then builds the legacy screen in the
// same language, applying the same checks to both.
TEST_P(AccessibilityTreeTest, EveryControlIsNamedWithItsRoleInEachLanguage) {
    start(language());
    emulated_->attachMultiButton();
    emulated_->scan();

    EXPECT_EQ(accessible(view_.get())->role(), QAccessible::Window);
    EXPECT_FALSE(accessible(view_.get())->text(QAccessible::Name).isEmpty());
    auto* menuButton = find<QToolButton>("productMenuButton");
    QAccessibleInterface* menuNode = accessible(menuButton);
    EXPECT_EQ(menuNode->role(), QAccessible::ButtonMenu);
    EXPECT_EQ(menuNode->text(QAccessible::Name), translated("Device type"));
    EXPECT_EQ(menuButton->toolTip(), translated("Device type"));
    expectRole("connectionBadge", QAccessible::StatusBar);
    expectRole("keyChip_0", QAccessible::RadioButton);
    for (const char* tab : {"tabQuickSettings", "tabKeyConfig", "tabMacroEditor", "tabRgbSettings",
                            "tabSystemRgb", "tabDevice"})
        expectRole(tab, QAccessible::PageTab);
    // The first tab is the selected one before any change of tab.
    EXPECT_TRUE(accessible(find("tabQuickSettings"))->state().selected);

    for (int index = 0; index < TabRow::kTabCount; ++index) {
        SCOPED_TRACE(index);
        controller().changeTab(index);
        // Device traffic has to finish and the layout has to settle before the tree is read;
        // otherwise the checks could see a panel that is still being filled.
        ASSERT_TRUE(emulated_->waitIdle());
        settle();
        QWidget* panel = view_->tabbedBody()->panel(index);
        // The header and key row are checked again with every tab, because their state may depend
        // on what is shown.
        checkShownScreen({find("headerBar"), find("keySelectorRow"), panel});
        // Cards are groups named by their heading; headings are headings.
        int cards = 0;
        for (QFrame* card : panel->findChildren<QFrame*>()) {
            // Cards are plain frames marked by a dynamic property. isVisibleTo asks whether a card
            // would show along with its panel, so cards hidden inside the panel are passed over.
            if (card->property("role").toString() != QLatin1String("card") ||
                !card->isVisibleTo(panel))
                continue;
            ++cards;
            EXPECT_EQ(accessible(card)->role(), QAccessible::Grouping);
            EXPECT_FALSE(accessible(card)->text(QAccessible::Name).isEmpty())
                << describe(card).toStdString() << " in "
                << describe(card->parentWidget()).toStdString();
        }
        // Without this, a panel in which no frame matched would pass with nothing checked.
        EXPECT_GT(cards, 0);
    }
    // The Key Config panel exists once its tab has been shown.
    for (const char* radio :
         {"keyModeRadio_0", "keyModeRadio_1", "keyModeRadio_2", "keyModeRadio_3"})
        expectRole(radio, QAccessible::RadioButton);
    // The card's name in brackets tells this save apart from the panel's other save buttons, as
    // the check for duplicate names demands.
    EXPECT_EQ(accessible(find("blePowerSaveButton"))->text(QAccessible::Name),
              translated("Save current settings to device (BLE Power)"));
    if (language() == QLatin1String("ar")) {
        // Looks at the script itself: comparing with translated() would also succeed if both sides
        // fell back to the same untranslated text.
        EXPECT_TRUE(hasArabic(accessible(find("tabDevice"))->text(QAccessible::Name)));
    }

    // The legacy screen in the same language.
    view_.reset();
    emulated_.reset();
    start(language());
    emulated_->attachLegacy();
    emulated_->scan();
    settle();
    // Makes sure the legacy layout is really up before its body and controls are looked for.
    ASSERT_FALSE(view_->showsTabbedLayout());
    checkShownScreen({find("headerBar"), view_->legacyBody()});
    for (const char* tab : {"legacyTab_0", "legacyTab_1", "legacyTab_2", "legacyTab_3"})
        expectRole(tab, QAccessible::PageTab);
    for (const char* option : {"workMode_0", "workMode_1", "workMode_2"})
        expectRole(option, QAccessible::RadioButton);
    // An on-screen key says its name once.
    QAccessibleInterface* key = accessible(find("key_LetterA_04"));
    EXPECT_FALSE(key->text(QAccessible::Name).isEmpty());
    EXPECT_NE(key->text(QAccessible::Description), key->text(QAccessible::Name));
}

// Applies to the whole suite, including the dialog test defined after it.
INSTANTIATE_TEST_SUITE_P(Languages, AccessibilityTreeTest, ::testing::Values("en", "zh", "ar"));

// The dialogs in each language: every control named, no unnamed picture,
// the window a dialog (or window) with a name.
TEST_P(AccessibilityTreeTest, DialogsNameEveryControl) {
    start(language());
    // The dialogs have no parent, so this vector owns them. As a local it is destroyed before the
    // fixture is torn down, while the controller and trace handed to two of them still exist.
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.emplace_back(new KeyPickerDialog({}));
    dialogs.emplace_back(new MediaPickerDialog(0));
    dialogs.emplace_back(new ColorPickerDialog(QColor(Qt::red)));
    dialogs.emplace_back(new FactoryResetDialog);
    dialogs.emplace_back(new DeviceLogWindow(controller().deviceLink().trace()));
    dialogs.emplace_back(new PermissionDialog(QStringLiteral("/dev/hidraw3")));
    dialogs.emplace_back(new AboutDialog(controller()));
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog->metaObject()->className());
        dialog->show();
        settle();
        QAccessibleInterface* root = accessible(dialog.get());
        // Both roles are accepted because the list mixes dialogs with a log window.
        EXPECT_TRUE(root->role() == QAccessible::Dialog || root->role() == QAccessible::Window);
        EXPECT_FALSE(root->text(QAccessible::Name).isEmpty());
        QList<QAccessibleInterface*> nodes;
        collect(root, nodes);
        for (QAccessibleInterface* node : nodes) {
            if (node->role() == QAccessible::Graphic) {
                EXPECT_FALSE(node->text(QAccessible::Name).isEmpty())
                    << "unnamed picture " << node->object()->objectName().toStdString();
            }
        }
        for (QWidget* control : controlsIn(dialog.get())) {
            EXPECT_FALSE(accessible(control)->text(QAccessible::Name).trimmed().isEmpty())
                << describe(control).toStdString();
        }
        // Hidden before the next one is shown, so the dialogs are examined one at a time.
        dialog->hide();
    }
}

// Assistive technology opens the product menu through the button's action,
// without the call waiting for the menu to close.
TEST_F(HomeViewTest, ProductMenuOpensThroughItsAccessibleAction) {
    start();
    auto* menuButton = find<QToolButton>("productMenuButton");
    QAccessibleActionInterface* actions = accessible(menuButton)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // If this call waited for the menu to close, the test would hang here, since the close comes
    // only two lines further down.
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    // The menu may open only once the event loop runs, so its appearance is waited for rather than
    // checked at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menuButton->menu()->isVisible(); }));
    menuButton->menu()->close();
}

// A header action that asks first is pressed through assistive technology
// like any other: the call returns, then the question comes.
TEST_F(HomeViewTest, AccessiblePressOfFactoryResetReturnsBeforeTheQuestion) {
    start(QStringLiteral("en"));
    auto firmware = emulated_->attachMultiButton();
    emulated_->scan();
    // Drops the frames of the scan, so that the final check sees only what the press caused.
    firmware->clearReceived();
    bool calling = false;
    int asked = 0;
    bool askedDuringCall = false;
    // Takes the place of the dialog and answers Cancel. It notes whether calling was set when the
    // question came, and askedDuringCall stays true once set, so a later question cannot hide an
    // early one.
    FactoryResetDialog::setAnswerSource([&](QWidget*) {
        ++asked;
        askedDuringCall = askedDuringCall || calling;
        return false;
    });
    pressAccessibly(find("factoryResetButton"), calling);
    // The press returns first, so the question has to be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked == 1; }));
    EXPECT_FALSE(askedDuringCall);
    // Waiting for idle gives a frame that was wrongly queued time to arrive before the list is
    // expected to be empty.
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_TRUE(firmware->receivedFrames().empty()) << "the question was answered Cancel";
}

// Toasts and changes of the connection badge are announced as alerts.
TEST_F(HomeViewTest, ToastsAndBadgeChangesAreAnnounced) {
    QList<QWidget*> announced;
    // Installed before start(), so it is already in place when the widgets are created and first
    // shown.
    setAnnouncementObserver([&](QWidget* widget) { announced.append(widget); });
    start();
    CustomSnackBar::showFailure(QStringLiteral("Save settings failed!"));
    CustomSnackBar* toast = currentSnackBar();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(announced.contains(toast));
    EXPECT_EQ(accessible(toast)->role(), QAccessible::AlertMessage);
    EXPECT_EQ(accessible(toast)->text(QAccessible::Name), QStringLiteral("Save settings failed!"));

    // Connecting is said once per badge; a refresh without a change is not.
    announced.clear();
    emulated_->attachMultiButton();
    emulated_->scan();
    settle();
    // The list holds plain widgets of several kinds, so the cast picks out the badges and ignores
    // toasts shown meanwhile.
    const auto badges = std::count_if(announced.begin(), announced.end(), [](QWidget* widget) {
        return qobject_cast<ConnectionBadge*>(widget) != nullptr;
    });
    // One announcement for each of two badges; a refresh that announced an unchanged badge again
    // would raise the count to 3 or more.
    EXPECT_EQ(badges, 2);
    // The observer refers to the local list, so it has to be removed before that list goes out of
    // scope.
    setAnnouncementObserver({});
}

} // namespace
} // namespace pttkeys::test
