// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/home_view.h"

#include "controller/device_link.h"
#include "controller/home_controller.h"
#include "controller/localization_service.h"
#include "controller/my_shared_pref.h"
#include "controller/profile/safety_net.h"
#include "controller/translate.h"
#include "keys/hid_names.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/accessibility/enter_activation.h"
#include "ui/blocks/language_follower.h"
#include "ui/dialogs/no_backup_dialog.h"
#include "ui/dialogs/permission_dialog.h"
#include "ui/dialogs/unsaved_changes_dialog.h"
#include "ui/home/connection_badge.h"
#include "ui/home/header_bar.h"
#include "ui/home/home_shortcuts.h"
#include "ui/home/no_device_view.h"
#include "ui/home/panel_registry.h"
#include "ui/home/snapshot_progress.h"
#include "ui/home/tabbed_body.h"
#include "ui/home/undo_offer.h"
#include "ui/home/unsaved_guard.h"
#include "ui/legacy/legacy_key_screen.h"
#include "ui/theme/font_warmup.h"
#include "ui/theme/my_fonts.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace pttkeys {

namespace {
// The application title, the same in every language.
constexpr char kApplicationTitle[] = "PTT Key Configuration";

constexpr QSize kPreferredSize(1100, 760);
constexpr QSize kMinimumSize(760, 520);

// The legacy screen, no wider than a comfortable reading width, centred in
// its scrolled area.
QWidget* centred(QWidget* content) {
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("legacyFrame"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(0);
    content->setMaximumWidth(HomeView::kMaxContentWidth);
    row->addWidget(content, 1);
    row->addStretch(0);
    return frame;
}
} // namespace

HomeView::HomeView(HomeController& controller, ScreenCapture& capture, QWidget* parent)
    : QWidget(parent), controller_(controller), header_(new HeaderBar(controller, this)),
      body_(new QStackedWidget(this)), tabbed_(nullptr), noDevice_(nullptr),
      fontWarmup_(new FontWarmup(this)) {
    // The HID name map serves every panel that names key codes.
    initHid();
    setObjectName(QStringLiteral("homeView"));
    setAccessibleRole(this, AccessibleRole::window);
    setAttribute(Qt::WA_StyledBackground);
    letEnterActivateButtons();
    fitFirstSize();

    // The legacy screen comes into its scrolled area when the area is
    // first shown (the event filter below).
    legacyScroll_ = new QScrollArea(body_);
    legacyScroll_->setObjectName(QStringLiteral("bodyScroll"));
    legacyScroll_->setFrameShape(QFrame::NoFrame);
    legacyScroll_->setWidgetResizable(true);
    legacyScroll_->setFocusPolicy(Qt::NoFocus);
    legacyScroll_->installEventFilter(this);
    // The keyboards wrap by the width there is to show them in, not by
    // the width they make the screen.
    legacyScroll_->viewport()->installEventFilter(this);
    body_->addWidget(legacyScroll_);
    tabbed_ = new TabbedBody(controller, capture, body_);
    body_->addWidget(tabbed_);
    connect(header_, &HeaderBar::productChosen, this, [this] {
        productChosen_ = true;
        refresh();
    });
    connect(&controller_, &HomeController::scanFinished, this, [this] {
        scanFoundNothing_ = controller_.noDevice();
        if (!scanFoundNothing_)
            productChosen_ = false; // the next time the device is gone, say so again
        refresh();
    });
    starting_ = new QWidget(body_);
    starting_->setObjectName(QStringLiteral("startingBody"));
    body_->addWidget(starting_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header_);
    layout->addWidget(body_, 1);

    setMessageArea(this);
    connect(&controller_, &HomeController::toastRequested, this,
            [](const QString& text, ToastKind kind) {
                CustomSnackBar::showCustomToast(
                    text, kind == ToastKind::success ? MyStyles::success() : MyStyles::failure());
            });
    // An action that overwrote the device can be taken back from its toast
    // or with Ctrl+Z.
    new UndoOffer(controller_, this);
    new SnapshotProgress(controller_.safetyNet(), this);
    // Overwriting a device that could not be copied first is the person's call.
    controller_.safetyNet().setNoSnapshotQuestion(
        [this](const QString& why) { return NoBackupDialog::ask(why, window()); });
    connect(&controller_, &HomeController::updated, this, &HomeView::refresh);
    new HomeShortcuts(*this, controller_);
    followLanguageDirection();
    followLanguage(this, [this] { setWindowTitle(translated(kApplicationTitle)); });
    refresh();
}

HomeView::~HomeView() {
    controller_.safetyNet().setNoSnapshotQuestion({});
    if (messageArea() == this)
        setMessageArea(nullptr);
}

void HomeView::awaitFirstScan() {
    awaitingFirstScan_ = true;
    typeBeforeFirstScan_ = controller_.productType();
    connect(
        &controller_, &HomeController::scanFinished, this,
        [this] {
            awaitingFirstScan_ = false;
            refresh();
        },
        Qt::SingleShotConnection);
    refresh();
}

void HomeView::refresh() {
    const int productType = controller_.productType();
    if (awaitingFirstScan_ && productType != typeBeforeFirstScan_)
        awaitingFirstScan_ = false;
    QWidget* shown = showsNoDeviceState()             ? builtNoDeviceView()
                     : hasButtonSettings(productType) ? static_cast<QWidget*>(tabbed_)
                     : awaitingFirstScan_             ? starting_
                                                      : static_cast<QWidget*>(legacyScroll_);
    if (shown == noDevice_)
        noDevice_->setHolder(controller_.deviceLink().busyWith());
    body_->setCurrentWidget(shown);
    header_->setEmptyState(shown == noDevice_);
    if (productType != shownProductType_) {
        // Another product starts the screen afresh: every scrolled area back
        // to its top.
        shownProductType_ = productType;
        for (QScrollArea* area : findChildren<QScrollArea*>())
            area->verticalScrollBar()->setValue(0);
    }
}

void HomeView::setSimulatedButton(SimulatedButton* simulated) {
    header_->setSimulatedButton(simulated);
}

void HomeView::setDemo(bool demo) {
    demo_ = demo;
    for (ConnectionBadge* badge : findChildren<ConnectionBadge*>())
        badge->setDemo(demo);
}

void HomeView::fitFirstSize() {
    // Never larger than the screen it opens on; a size and place from the
    // last run win when they still fit a screen (restoreGeometry sees to that).
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size() : kPreferredSize;
    setMinimumSize(kMinimumSize.boundedTo(room));
    resize(kPreferredSize.boundedTo(room));
    const QByteArray stored = MySharedPref::windowGeometry();
    if (!stored.isEmpty())
        restoreGeometry(stored);
}

void HomeView::closeEvent(QCloseEvent* event) {
    if (controller_.anyUnsavedEdits() && !closingAfterSave_) {
        const QString detail =
            droppedEditsText(describeEdits(controller_, allButtons(controller_), true));
        switch (UnsavedChangesDialog::ask(this, detail, true)) {
        case UnsavedChangesDialog::Answer::cancel:
            event->ignore();
            return;
        case UnsavedChangesDialog::Answer::saveAll:
            // The window stays until every save is in; it closes when all
            // went out, and stays with the edits when one did not.
            event->ignore();
            startDetached(saveAllAndClose());
            return;
        case UnsavedChangesDialog::Answer::discard:
            controller_.discardAllEdits();
            break;
        }
    }
    MySharedPref::setWindowGeometry(saveGeometry());
    QWidget::closeEvent(event);
}

QCoro::Task<void> HomeView::saveAllAndClose() {
    QPointer<HomeView> self(this);
    HomeController& home = controller_;
    const int told = home.readBackDifferencesTold();
    auto saving = home.saveAllEdits();
    const bool saved = co_await saving;
    if (!self)
        co_return;
    if (!saved || home.anyUnsavedEdits()) {
        // A read-back that found other values already said which, in red.
        if (home.readBackDifferencesTold() == told)
            home.showToast(translated("Save settings failed!"), ToastKind::failure);
        co_return;
    }
    closingAfterSave_ = true;
    close();
    closingAfterSave_ = false;
}

void HomeView::buildLegacyBody() {
    legacy_ = createLegacyBody(controller_);
    legacy_->setObjectName(QStringLiteral("legacyBody"));
    legacyScroll_->setWidget(centred(legacy_));
    for (ConnectionBadge* badge : legacy_->findChildren<ConnectionBadge*>())
        badge->setDemo(demo_);
    if (auto* screen = qobject_cast<LegacyKeyScreen*>(legacy_))
        screen->fitToWidth(legacyScroll_->viewport()->width());
}

NoDeviceView* HomeView::builtNoDeviceView() {
    if (noDevice_)
        return noDevice_;
    noDevice_ = new NoDeviceView(body_);
    body_->addWidget(noDevice_);
    connect(noDevice_, &NoDeviceView::rescanRequested, header_, &HeaderBar::rescan);
    connect(noDevice_, &NoDeviceView::helpRequested, this,
            [this] { PermissionDialog::showFor(controller_.deviceLink().deniedNode(), this); });
    connect(noDevice_, &NoDeviceView::demoRequested, this, &HomeView::tryTheDemo);
    return noDevice_;
}

bool HomeView::eventFilter(QObject* watched, QEvent* event) {
    // Show reaches the area before its first paint.
    if (watched == legacyScroll_ && event->type() == QEvent::Show && !legacy_)
        buildLegacyBody();
    if (watched == legacyScroll_->viewport() && event->type() == QEvent::Resize) {
        if (auto* screen = qobject_cast<LegacyKeyScreen*>(legacy_))
            screen->fitToWidth(legacyScroll_->viewport()->width());
    }
    return QWidget::eventFilter(watched, event);
}

bool HomeView::showsTabbedLayout() const {
    return body_->currentWidget() == tabbed_;
}

bool HomeView::showsNoDeviceState() const {
    return controller_.noDevice() && scanFoundNothing_ && !productChosen_;
}

void HomeView::tryTheDemo() {
    // The demo is a program start of its own (the emulated device replaces
    // the HID bus for the whole run); this window makes way for it.
    if (!NoDeviceView::demoLauncher()()) {
        CustomSnackBar::showFailure(translated("The demo could not be started."));
        return;
    }
    close();
}

bool HomeView::showsLegacyLayout() const {
    return body_->currentWidget() == legacyScroll_;
}

void HomeView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        followLanguageDirection();
    QWidget::changeEvent(event);
}

void HomeView::followLanguageDirection() {
    const Qt::LayoutDirection direction =
        LocalizationService::currentIsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    if (QApplication::layoutDirection() != direction)
        QApplication::setLayoutDirection(direction);
    // The theme's font orders its families by language (the Chinese font
    // first only in a Chinese window); a font set by someone else stays.
    QFont font = QApplication::font();
    const QStringList families = MyFonts::families();
    if (MyFonts::isThemeFont(font) && font.families() != families) {
        font.setFamilies(families);
        QApplication::setFont(font);
    }
}

} // namespace pttkeys
