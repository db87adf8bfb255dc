// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/header_bar.h"

#include "controller/device_link.h"
#include "controller/features/device_settings.h"
#include "controller/features/language_switch.h"
#include "controller/features/legacy_assignment.h"
#include "controller/home_controller.h"
#include "controller/localization_service.h"
#include "controller/profile/safety_net.h"
#include "controller/translate.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/blocks/save_feedback.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/device_log_window.h"
#include "ui/dialogs/factory_reset_dialog.h"
#include "ui/dialogs/key_tester/key_tester_dialog.h"
#include "ui/dialogs/permission_dialog.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/home/profile_menu.h"
#include "ui/home/unsaved_guard.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/custom_snack_bar.h"
#include "ui/widgets/icon_font.h"

#include <QActionGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace pttkeys {

namespace {

// Builds the window's top bar, with a product menu, a title and a row of icon buttons, and runs
// the actions behind them. Construction creates most entries without text; retranslate() fills in
// the labels and ends in refresh(), which brings title, visibility, enabled state and check marks
// in line with the controller. Later the controller's updated signal, a language change and
// setEmptyState() lead back to refresh(). Product changes, factory reset and the legacy read deal
// with unsaved edits first. Device operations run as detached coroutines, so handlers return
// before these finish.
struct ProductEntry {
    const char* labelKey;
    const char* objectName;
    const char* iconName;
    int productType;
};

// The order here is the order in the menu, and retranslate() pairs rows with menu actions by
// index. The labels are translation keys, looked up again at each language change.
constexpr ProductEntry kProducts[] = {
    {"microphone", "productMicrophone", "microphone", 5},
    {"desktop", "productDesktop", "desktop-mac", 1},
    {"Key (Protocol)", "productKeyProtocol", "keyboard", 6},
};

constexpr int kActionIconSize = 22;

// The interface languages the product menu offers, each named in itself.
struct LanguageEntry {
    // Compared with LocalizationService::currentLanguageCode() and handed to chooseLanguage(), so
    // it must be spelled as those two spell it.
    const char* code;
    const char* objectName;
    const char* name; // UTF-8, the same in every interface language
};

// Menu entries and the steps of switchLanguage() both come from this table, so a new row extends
// both.
constexpr LanguageEntry kLanguages[] = {
    {"en", "languageEnglish", "English"},
    {"zh", "languageChinese", "中文"},
    {"ar", "languageArabic", "العربية"},
};

// Keyboard shortcuts of the header actions, shown in their tooltips.
const char* shortcutOf(const char* objectName) {
    // This only names the shortcut for the tooltip and binds no key. Two buttons can share Ctrl+S
    // because one is shown for multi-button products and the other for legacy ones, so the two are
    // not visible together.
    const QLatin1String name(objectName);
    if (name == QLatin1String("saveFlashButton") || name == QLatin1String("saveDeviceButton"))
        return "Ctrl+S";
    if (name == QLatin1String("readSettingsButton"))
        return "F5";
    // Null makes retranslate() show the label without a bracketed shortcut.
    return nullptr;
}

} // namespace

HeaderBar::HeaderBar(HomeController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), menuButton_(new QToolButton(this)),
      productMenu_(new QMenu(this)), productGroup_(new QActionGroup(this)),
      title_(new QLabel(this)) {
    setObjectName(QStringLiteral("headerBar"));
    // A plain QWidget subclass does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(56);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 12, 0);
    layout->setSpacing(4);

    menuButton_->setObjectName(QStringLiteral("productMenuButton"));
    setAccessibleRole(menuButton_, AccessibleRole::menuButton);
    menuButton_->setProperty("role", "headerAction");
    menuButton_->setIcon(Icons::icon(QStringLiteral("menu"), MyStyles::onPrimary()));
    menuButton_->setIconSize(QSize(kActionIconSize + 2, kActionIconSize + 2));
    menuButton_->setPopupMode(QToolButton::InstantPopup);
    menuButton_->setMenu(productMenu_);
    menuButton_->setCursor(Qt::PointingHandCursor);
    // Must come before retranslate() and refresh() below: both use the entries, the language menu
    // and the profile menu that are created here.
    buildProductMenu();
    layout->addWidget(menuButton_);

    title_->setObjectName(QStringLiteral("headerTitle"));
    layout->addSpacing(6);
    // The title hugs the menu button on either side of a mirrored bar, so
    // the free room goes after it, not into the label.
    layout->addWidget(title_);
    layout->addStretch(1);

    // The calls are in the order of the buttons along the bar. The Shown value decides for which
    // products a button appears, and the flag after it whether the button is disabled while there
    // is no device.
    addAction("Rescan connected devices", "rescanButton", "refresh", Shown::always, false,
              &HeaderBar::rescan);
    addAction("Save all changes", "saveFlashButton", "content-save", Shown::multiButton, true,
              &HeaderBar::saveAll);
    addAction("Restore Factory Defaults", "factoryResetButton", "backup-restore",
              Shown::multiButton, true, &HeaderBar::factoryReset);
    addAction("Read settings from device", "readSettingsButton", "download", Shown::legacy, true,
              &HeaderBar::readFromDevice);
    addAction("Save current settings to device", "saveDeviceButton", "upload", Shown::legacy, true,
              &HeaderBar::saveToDevice);
    addAction("Clear Selection Keys", "clearSelectionButton", "broom", Shown::legacy, false,
              &HeaderBar::clearSelection);
    addAction("Language", "languageButton", "translate", Shown::always, false,
              &HeaderBar::switchLanguage);
    for (const Action& action : actions_)
        layout->addWidget(action.button);

    connect(&controller_, &HomeController::updated, this, &HeaderBar::refresh);
    // Button labels and most menu texts are still empty at this point. Setting them in one method
    // serves both the start and every later language change.
    retranslate();
    refresh();
}

void HeaderBar::buildProductMenu() {
    productMenu_->setObjectName(QStringLiteral("productMenu"));
    productGroup_->setExclusive(true);
    for (const ProductEntry& entry : kProducts) {
        QAction* action = productMenu_->addAction(
            Icons::icon(QString::fromLatin1(entry.iconName), MyStyles::text()), QString());
        action->setObjectName(QString::fromLatin1(entry.objectName));
        action->setCheckable(true);
        // refresh() compares this number with the controller's product type to find the entry to
        // tick.
        action->setData(entry.productType);
        productGroup_->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, type = entry.productType] { chooseProduct(type); });
    }
    productMenu_->addSeparator();
    buildLanguageMenu();
    profileMenu_ = new ProfileMenu(controller_, productMenu_, this);
    productMenu_->addSeparator();
    testerEntry_ = productMenu_->addAction(
        Icons::icon(QStringLiteral("keyboard"), MyStyles::text()), QString());
    testerEntry_->setObjectName(QStringLiteral("keyTesterEntry"));
    connect(testerEntry_, &QAction::triggered, this, &HeaderBar::showKeyTester);
    permissionEntry_ = productMenu_->addAction(
        Icons::icon(QStringLiteral("help-circle-outline"), MyStyles::text()), QString());
    permissionEntry_->setObjectName(QStringLiteral("permissionHelpEntry"));
    connect(permissionEntry_, &QAction::triggered, this, &HeaderBar::showPermissionHelp);
    deviceLogEntry_ = productMenu_->addAction(
        Icons::icon(QStringLiteral("file-document"), MyStyles::text()), QString());
    deviceLogEntry_->setObjectName(QStringLiteral("deviceLogEntry"));
    connect(deviceLogEntry_, &QAction::triggered, this, &HeaderBar::showDeviceLog);
    aboutEntry_ = productMenu_->addAction(
        Icons::icon(QStringLiteral("information-outline"), MyStyles::text()), QString());
    aboutEntry_->setObjectName(QStringLiteral("aboutEntry"));
    connect(aboutEntry_, &QAction::triggered, this, &HeaderBar::showAbout);
}

void HeaderBar::buildLanguageMenu() {
    languageMenu_ = productMenu_->addMenu(
        Icons::icon(QStringLiteral("translate"), MyStyles::text()), QString());
    languageMenu_->setObjectName(QStringLiteral("interfaceLanguageMenu"));
    // The submenu and the entry that opens it are separate objects, so each gets its own name.
    languageMenu_->menuAction()->setObjectName(QStringLiteral("interfaceLanguageEntry"));
    // Owned by the submenu, so the group goes away together with the actions it ties together.
    auto* group = new QActionGroup(languageMenu_);
    group->setExclusive(true);
    for (const LanguageEntry& entry : kLanguages) {
        QAction* action = languageMenu_->addAction(QString::fromUtf8(entry.name));
        action->setObjectName(QString::fromLatin1(entry.objectName));
        action->setCheckable(true);
        action->setData(QString::fromLatin1(entry.code));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, code = QString::fromLatin1(entry.code)] {
            controller_.language().chooseLanguage(code);
        });
    }
}

// This entry can be chosen when nothing was refused. The node is then empty, and the dialog says
// that no refusal is known.
void HeaderBar::showPermissionHelp() {
    PermissionDialog::showFor(controller_.deviceLink().deniedNode(), window());
}

void HeaderBar::showDeviceLog() {
    // One window for the whole run, made on first use; closing only hides
    // it, and hidden it stops formatting.
    if (!deviceLog_)
        deviceLog_ = new DeviceLogWindow(controller_.deviceLink().trace(), this);
    deviceLog_->show();
    // show() does not bring an already open window to the front, so it is raised and given the
    // focus as well.
    deviceLog_->raise();
    deviceLog_->activateWindow();
}

// Just keeps the pointer for showKeyTester(), so a new value reaches the testers opened
// afterwards.
void HeaderBar::setSimulatedButton(SimulatedButton* simulated) {
    simulated_ = simulated;
}

void HeaderBar::showKeyTester() {
    auto* dialog = new KeyTesterDialog(controller_, simulated_, window());
    // open() returns at once and the dialog outlives this method, so it is made on the heap and
    // frees itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void HeaderBar::showAbout() {
    AboutDialog::showFor(controller_, window());
}

// Makes one button and records it in actions_ with its label key and its conditions. Text,
// visibility and enabled state are not set here: retranslate() and refresh() go through actions_
// for that, so a button left out of the list would stay without a label.
void HeaderBar::addAction(const char* labelKey, const char* objectName, const char* iconName,
                          Shown shown, bool needsDevice, void (HeaderBar::*handler)()) {
    auto* button = new QToolButton(this);
    // Some actions ask first (factory reset, edits a read would replace):
    // a press through assistive technology returns before the question.
    setAccessibleRole(button, AccessibleRole::dialogButton);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setProperty("role", "headerAction");
    button->setIcon(Icons::icon(QString::fromLatin1(iconName), MyStyles::onPrimary()));
    button->setIconSize(QSize(kActionIconSize, kActionIconSize));
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QToolButton::clicked, this, handler);
    actions_.push_back({labelKey, objectName, iconName, shown, needsDevice, button});
}

// Derives the whole bar from the current state and keeps no memory of the last call, so handlers
// can call it as often as they like, also just to undo a check mark.
void HeaderBar::refresh() {
    const int type = controller_.productType();
    const bool multiButton = hasButtonSettings(type);
    const bool noDevice = controller_.noDevice();
    title_->setText(emptyState_ ? QStringLiteral("pttkeys") : controller_.productTitle());
    for (const Action& action : actions_) {
        // The comparison selects one of two sets. For a multi-button product a Shown::multiButton
        // action gives true == true and is shown, while a Shown::legacy one gives false == true
        // and is hidden; for an older product the results swap. In the empty state only the
        // Shown::always actions remain.
        const bool shown = action.shown == Shown::always ||
                           (!emptyState_ && (action.shown == Shown::multiButton) == multiButton);
        action.button->setVisible(shown);
        // A disabled button neither reacts nor hides its dimmed icon.
        action.button->setEnabled(!(action.needsDevice && noDevice));
    }
    // setChecked() does not emit triggered, so ticking an entry here cannot start chooseProduct()
    // again. The same holds for the language entries below.
    for (QAction* entry : productGroup_->actions())
        entry->setChecked(entry->data().toInt() == type);
    const QString language = LocalizationService::currentLanguageCode();
    for (QAction* entry : languageMenu_->actions())
        entry->setChecked(entry->data().toString() == language);
    profileMenu_->refresh();
}

void HeaderBar::setEmptyState(bool empty) {
    if (empty == emptyState_)
        return;
    emptyState_ = empty;
    refresh();
}

void HeaderBar::retranslate() {
    for (const Action& action : actions_) {
        const QString label = translated(action.labelKey);
        const char* shortcut = shortcutOf(action.objectName);
        // The tooltip reads, for example, "Save all changes (Ctrl+S)", while the accessible name
        // below stays the bare label.
        action.button->setToolTip(
            shortcut ? QStringLiteral("%1 (%2)").arg(label, QString::fromLatin1(shortcut)) : label);
        action.button->setAccessibleName(label);
    }
    const QString menuName = translated("Device type");
    menuButton_->setAccessibleName(menuName);
    menuButton_->setToolTip(menuName);
    languageMenu_->setTitle(translated("Interface language"));
    // The group returns its actions in the order they were added, which is the order of kProducts,
    // so index 1 is "desktop" in both. An extra action in this group would read past the end of
    // the table.
    const QList<QAction*> entries = productGroup_->actions();
    for (int index = 0; index < entries.size(); ++index)
        entries[index]->setText(translated(kProducts[index].labelKey));
    testerEntry_->setText(translated("Test the button…"));
    permissionEntry_->setText(translated("Why can't I connect?"));
    deviceLogEntry_->setText(translated("Device log"));
    aboutEntry_->setText(translated("About"));
    profileMenu_->retranslate();
    // The title is set in refresh(), so it has to run for the title to follow the language too.
    refresh();
}

void HeaderBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

namespace {

// Uses the controller again after the scan has suspended, so the controller must outlive the
// coroutine. One toast at most follows: none after a refusal, a failure without a device,
// otherwise a success worded for the kind of device found.
QCoro::Task<void> rescanAndTell(HomeController& home) {
    auto scanning = home.loadConnectedDevices();
    co_await scanning;
    // A refused device has its own toast, from the scan.
    if (!home.deviceLink().deniedNode().isEmpty())
        co_return;
    if (home.noDevice())
        CustomSnackBar::showFailure(translated("No device found"));
    else if (home.isMultiButton())
        CustomSnackBar::showSuccess(
            translated("Found a device with %1 buttons.").arg(home.keyCount()));
    else
        CustomSnackBar::showSuccess(translated("Found an older one-assignment device."));
}

// The chosen product's label is looked up by type; a type missing from kProducts leaves the name
// empty. The number fills %1 first, then the last call fills %2 and %3 together. With 4 buttons
// and type 1 the text says that the device has 4 buttons, that its settings are on "Key
// (Protocol)", and that the "desktop" screen cannot show it.
QString mismatchQuestion(int buttons, int chosenType) {
    QString chosen;
    for (const ProductEntry& entry : kProducts)
        if (entry.productType == chosenType)
            chosen = translated(entry.labelKey);
    return translated("The connected device has %1 buttons; its settings are on \"%2\". The "
                      "\"%3\" screen is for older one-assignment devices and cannot show or "
                      "change this one. Show it anyway?")
        .arg(buttons)
        .arg(translated("Key (Protocol)"), chosen);
}

// Every edit of every button and panel, one store, one message: what was
// saved, or what was not.
QCoro::Task<void> saveAllAndTell(HomeController& home) {
    // The list of buttons, the description of the edits and the count of differences are taken
    // before the first suspension. After a successful save the edits may no longer be there to
    // describe, and a changed count is the only sign here that a read-back has already spoken.
    const std::vector<int> buttons = allButtons(home);
    const QString before = describeEdits(home, buttons, true);
    const int told = home.readBackDifferencesTold();
    bool saved = false;
    if (before.isEmpty()) {
        // Nothing edited: the store alone keeps what the device works with.
        auto storing = home.storeToFlash();
        saved = co_await storing;
    } else {
        auto saving = home.saveAllEdits();
        saved = co_await saving;
    }
    // A read-back that found other values told them in red; that stands.
    if (home.readBackDifferencesTold() != told)
        co_return;
    // Describes what is still unsaved after the attempt. If it is shorter than before, part of the
    // edits went through and the message names the rest. If it equals before, the message is a
    // plain failure with the full list. If it is empty although saving failed, there is no edit to
    // name and the last branch speaks.
    const QString after = describeEdits(home, buttons, true);
    // Tested before the success cases: a save that reported true while the device has stopped
    // answering must not be shown in green.
    if (saved && home.deviceLink().notResponding())
        CustomSnackBar::showFailure(translated(kSentWithoutAnswer));
    else if (saved && before.isEmpty())
        CustomSnackBar::showSuccess(translated("Settings saved successfully!"));
    else if (saved)
        CustomSnackBar::showSuccess(translated("All changes saved: %1.").arg(before));
    else if (!before.isEmpty() && !after.isEmpty() && after != before)
        CustomSnackBar::showFailure(translated("Not saved: %1. The rest was saved.").arg(after));
    else if (!after.isEmpty())
        CustomSnackBar::showFailure(translated("Save settings failed! Not saved: %1.").arg(after));
    else
        CustomSnackBar::showFailure(translated("Save settings failed!"));
}

} // namespace

// Up to two questions come before the change, and the controller is touched only when both allow
// it. The mismatch question stands last in its condition, so it appears only if a device is
// present, was found to be multi-button, and the chosen product has no button settings.
void HeaderBar::chooseProduct(int type) {
    // The screen of an older device cannot show or change a multi-button
    // one: the person is told before it replaces the device's own screen.
    if (!controller_.noDevice() && controller_.foundMultiButton() && !hasButtonSettings(type) &&
        !QuestionDialog::ask(window(), mismatchQuestion(controller_.keyCount(), type))) {
        // The click has already ticked the refused entry; refresh() moves the mark back to the
        // product still in use.
        refresh();
        return;
    }
    // Another product shows another screen; edits would be left behind.
    if (!confirmDroppingEdits(window(), controller_, allButtons(controller_), true)) {
        refresh();
        return;
    }
    controller_.chooseProduct(type);
    // Emitted after the controller has taken the new type, so receivers can already read it. A
    // refused choice emits nothing.
    emit productChosen();
}

void HeaderBar::rescan() {
    startDetached(rescanAndTell(controller_));
}

void HeaderBar::saveAll() {
    // Green only when every edit and the store really went out and the
    // device reports what was written; a failure says what was not saved.
    startDetached(saveAllAndTell(controller_));
}

void HeaderBar::factoryReset() {
    // Every button and setting goes back to its default: the confirmation
    // names the unsaved edits that go with them.
    const QString dropped = describeEdits(controller_, allButtons(controller_), true);
    if (!FactoryResetDialog::ask(window(), dropped))
        return;
    // Runs only after the confirmation, so cancelling leaves the edits untouched, and before the
    // reset is started.
    controller_.discardAllEdits();
    // The operation toasts its own outcome; a copy of the settings taken
    // before lets the person undo it.
    HomeController& home = controller_;
    // The reset goes on after this method has returned. Capturing `home` refers to the controller
    // itself and not to a local copy, so the lambda needs only the controller to stay alive. The
    // word "factory-reset" is the one the snapshot list turns into "before a factory reset", so
    // the two must match.
    startDetached(home.safetyNet().runUndoable(
        QStringLiteral("factory-reset"), [&home] { return home.deviceSettings().factoryReset(); },
        translated("Factory reset successful!")));
}

void HeaderBar::readFromDevice() {
    // The read replaces what the screen shows.
    if (!confirmDroppingEdits(window(), controller_, allButtons(controller_), false))
        return;
    // A read that brought nothing back is said so, not passed over.
    startDetached(reportOutcome(controller_.deviceLink(),
                                controller_.legacyAssignment().getSetting(),
                                "Settings read successfully!", "Read settings failed!"));
}

void HeaderBar::saveToDevice() {
    // The download toasts its own outcome.
    startDetached(controller_.legacyAssignment().sendData());
}

void HeaderBar::clearSelection() {
    controller_.legacyAssignment().cleanAllData();
}

void HeaderBar::switchLanguage() {
    // Each press moves to the next of the three languages, in the product
    // menu's order, so every language is reached from the icon.
    const QString current = LocalizationService::currentLanguageCode();
    const int count = static_cast<int>(std::size(kLanguages));
    // Starts at the first language, which also serves a current code that is not in the table.
    // Otherwise the match picks its successor: "en" at 0 leads to 1, "zh", and "ar" at 2 gives 3 %
    // 3 = 0, back to "en".
    int next = 0;
    for (int i = 0; i < count; ++i)
        if (current == QLatin1String(kLanguages[i].code))
            next = (i + 1) % count;
    controller_.language().chooseLanguage(QString::fromLatin1(kLanguages[next].code));
}

} // namespace pttkeys
