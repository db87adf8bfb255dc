// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/home_view.h"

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
#include "ui/home/connection_badge.h"
#include "ui/home/header_bar.h"
#include "ui/home/home_shortcuts.h"
#include "ui/home/panel_registry.h"
#include "ui/home/tabbed_body.h"
#include "ui/legacy/legacy_key_screen.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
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
      body_(new QStackedWidget(this)), legacy_(nullptr), tabbed_(nullptr) {
    // The HID name map serves every panel that names key codes.
    initHid();
    setObjectName(QStringLiteral("homeView"));
    setAccessibleRole(this, AccessibleRole::window);
    setAttribute(Qt::WA_StyledBackground);
    letEnterActivateButtons();
    fitFirstSize();

    legacyScroll_ = new QScrollArea(body_);
    legacyScroll_->setObjectName(QStringLiteral("bodyScroll"));
    legacyScroll_->setFrameShape(QFrame::NoFrame);
    legacyScroll_->setWidgetResizable(true);
    legacyScroll_->setFocusPolicy(Qt::NoFocus);
    legacy_ = createLegacyBody(controller);
    legacy_->setObjectName(QStringLiteral("legacyBody"));
    legacyScroll_->setWidget(centred(legacy_));
    // The keyboards wrap by the width there is to show them in, not by
    // the width they make the screen.
    legacyScroll_->viewport()->installEventFilter(this);
    auto* legacyScroll = legacyScroll_;
    body_->addWidget(legacyScroll);
    tabbed_ = new TabbedBody(controller, capture, body_);
    body_->addWidget(tabbed_);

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
    // An action that overwrote the device can be taken back from its toast.
    connect(&controller_.safetyNet(), &SafetyNet::undoOffered, this,
            [this](const QString& text, const QString& snapshot) {
                showAppSnackBarWithAction(
                    text, MyStyles::success(), translated("Undo"),
                    [this, snapshot] { startDetached(controller_.safetyNet().undo(snapshot)); });
            });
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

void HomeView::refresh() {
    const int productType = controller_.productType();
    body_->setCurrentIndex(productType == 6 ? 1 : 0);
    if (productType != shownProductType_) {
        // Another product starts the screen afresh: every scrolled area back
        // to its top.
        shownProductType_ = productType;
        for (QScrollArea* area : findChildren<QScrollArea*>())
            area->verticalScrollBar()->setValue(0);
    }
}

void HomeView::setDemo(bool demo) {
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
    MySharedPref::setWindowGeometry(saveGeometry());
    QWidget::closeEvent(event);
}

bool HomeView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == legacyScroll_->viewport() && event->type() == QEvent::Resize) {
        if (auto* screen = qobject_cast<LegacyKeyScreen*>(legacy_))
            screen->fitToWidth(legacyScroll_->viewport()->width());
    }
    return QWidget::eventFilter(watched, event);
}

bool HomeView::showsTabbedLayout() const {
    return body_->currentIndex() == 1;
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
}

} // namespace pttkeys
