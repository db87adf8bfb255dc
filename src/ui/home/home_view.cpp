#include "ui/home/home_view.h"

#include "controller/home_controller.h"
#include "controller/localization_service.h"
#include "controller/profile/safety_net.h"
#include "controller/translate.h"
#include "keys/hid_names.h"
#include "ui/blocks/language_follower.h"
#include "ui/home/header_bar.h"
#include "ui/home/panel_registry.h"
#include "ui/home/tabbed_body.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace pttkeys {

namespace {
// The application title, the same in every language.
constexpr char kApplicationTitle[] = "PTT Key Configuration";
} // namespace

HomeView::HomeView(HomeController& controller, ScreenCapture& capture, QWidget* parent)
    : QWidget(parent), controller_(controller), header_(new HeaderBar(controller, this)),
      body_(new QStackedWidget(this)), legacy_(nullptr), tabbed_(nullptr) {
    // The HID name map serves every panel that names key codes.
    initHid();
    setObjectName(QStringLiteral("homeView"));
    setAttribute(Qt::WA_StyledBackground);
    resize(1100, 760);
    setMinimumSize(760, 520);

    auto* legacyScroll = new QScrollArea(body_);
    legacyScroll->setObjectName(QStringLiteral("bodyScroll"));
    legacyScroll->setFrameShape(QFrame::NoFrame);
    legacyScroll->setWidgetResizable(true);
    legacy_ = createLegacyBody(controller);
    legacy_->setObjectName(QStringLiteral("legacyBody"));
    legacyScroll->setWidget(legacy_);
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
    connect(&controller_, &HomeController::updated, this, &HomeView::refresh);
    followLanguageDirection();
    followLanguage(this, [this] { setWindowTitle(translated(kApplicationTitle)); });
    refresh();
}

HomeView::~HomeView() {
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
