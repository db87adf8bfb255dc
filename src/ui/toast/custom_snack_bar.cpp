// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toast/custom_snack_bar.h"

#include "controller/translate.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace pttkeys {

void CustomSnackBar::showCustomToast(const QString& text, std::optional<QColor> color) {
    showAppSnackBar(text, color.value_or(MyStyles::failure()));
}

void CustomSnackBar::showSuccess(const QString& text) {
    showAppSnackBar(text, MyStyles::success());
}

void CustomSnackBar::showFailure(const QString& text) {
    showAppSnackBar(text, MyStyles::failure());
}

CustomSnackBar::CustomSnackBar(const QString& text, const QColor& color, QWidget* area,
                               const QString& actionText, std::function<void()> onAction)
    : QFrame(area), label_(new QLabel(text, this)), color_(color), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("snackBar"));
    setAccessibleRole(this, AccessibleRole::alert);
    setStyleSheet(QStringLiteral("QFrame#snackBar { background: %1; }"
                                 "QFrame#snackBar QPushButton { color: %2; background: transparent;"
                                 " border: 1px solid %2; border-radius: 4px; padding: 4px 10px;"
                                 " font-weight: bold; }"
                                 "QFrame#snackBar QPushButton:focus { border-width: 2px; }")
                      .arg(color.name(), MyStyles::onPrimary().name()));
    label_->setObjectName(QStringLiteral("snackBarText"));
    label_->setWordWrap(true);
    setAccessibleName(text);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 12, 18, 12);
    layout->addWidget(label_, 1);
    if (!actionText.isEmpty()) {
        action_ = addButton(actionText, QStringLiteral("snackBarAction"));
        connect(action_, &QPushButton::clicked, this, [this, onAction = std::move(onAction)] {
            dismiss();
            if (onAction)
                onAction();
        });
    }
    const bool untilDismissed = staysUntilDismissed(color);
    if (untilDismissed) {
        dismiss_ = addButton(translated("Dismiss"), QStringLiteral("snackBarDismiss"));
        connect(dismiss_, &QPushButton::clicked, this, &CustomSnackBar::dismiss);
    }

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 3);
    shadow->setColor(QColor(0, 0, 0, 70));
    setGraphicsEffect(shadow);

    area->installEventFilter(this);
    placeInArea();
    raise();
    show();
    joinTabOrder();
    announce(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &CustomSnackBar::timeUp);
    if (!untilDismissed) {
        const int duration = durationFor(text, color);
        timer_->start(action_ ? qMax(kActionDurationMs, duration) : duration);
    }
}

QPushButton* CustomSnackBar::addButton(const QString& text, const QString& name) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    button->installEventFilter(this);
    layout()->addWidget(button);
    return button;
}

int CustomSnackBar::durationFor(const QString& text, const QColor&) {
    // Long enough to be read: a short text for the shortest time, a long one
    // for the time it takes to read it.
    const qsizetype beyond = qMax<qsizetype>(0, text.size() - kLongTextLength);
    return static_cast<int>(
        qMin<qsizetype>(kMaxDurationMs, kDurationMs + beyond * kPerCharacterMs));
}

bool CustomSnackBar::staysUntilDismissed(const QColor& color) {
    // What went wrong is read and acted on at the person's pace.
    return color == MyStyles::failure();
}

void CustomSnackBar::joinTabOrder() {
    // The control that was pressed may have been disabled while its action
    // ran and the focus gone with it: then the first Tab reaches the bar.
    QWidget* focused = window()->focusWidget();
    if (focused && isAncestorOf(focused))
        return;
    QWidget* previous = focused ? focused : window();
    for (QPushButton* button : {action_, dismiss_}) {
        if (!button)
            continue;
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

QString CustomSnackBar::text() const {
    return label_->text();
}

bool CustomSnackBar::isHeld() const {
    const QWidget* focused = QApplication::focusWidget();
    return hovered_ || (focused && isAncestorOf(focused));
}

void CustomSnackBar::timeUp() {
    timeIsUp_ = true;
    if (!isHeld())
        dismiss();
}

void CustomSnackBar::dismiss() {
    timer_->stop();
    hide();
    deleteLater();
}

void CustomSnackBar::letGo() {
    // The person has moved on from a message whose time is up: it goes a
    // moment later (the timer checks again that nothing holds it).
    if (timeIsUp_)
        timer_->start(kLeaveGraceMs);
}

void CustomSnackBar::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    QFrame::enterEvent(event);
}

void CustomSnackBar::leaveEvent(QEvent* event) {
    hovered_ = false;
    letGo();
    QFrame::leaveEvent(event);
}

bool CustomSnackBar::eventFilter(QObject* watched, QEvent* event) {
    // A toast that was replaced (hidden, not yet deleted) no longer claims
    // a strip of the area.
    if (watched == parentWidget() && event->type() == QEvent::Resize && !isHidden())
        placeInArea();
    if (watched != parentWidget() && event->type() == QEvent::FocusOut)
        letGo();
    return QFrame::eventFilter(watched, event);
}

void CustomSnackBar::placeInArea() {
    QWidget* area = parentWidget();
    const int width = qMax(0, area->width() - 2 * kMargin);
    label_->setMaximumWidth(width);
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    // The area's content gives up the strip the toast lies on, so the toast
    // never covers a control and a click meant for a button cannot land on
    // the toast (or its Undo).
    if (!reserving_) {
        areaMargins_ = area->contentsMargins();
        reserving_ = true;
    }
    QMargins freed = areaMargins_;
    freed.setBottom(areaMargins_.bottom() + height + 2 * kMargin);
    if (area->contentsMargins() != freed)
        area->setContentsMargins(freed);
    setGeometry(kMargin, area->height() - kMargin - height, width, height);
}

void CustomSnackBar::releaseArea() {
    if (QWidget* area = parentWidget())
        area->removeEventFilter(this);
    if (!reserving_)
        return;
    reserving_ = false;
    if (QWidget* area = parentWidget())
        area->setContentsMargins(areaMargins_);
}

void CustomSnackBar::hideEvent(QHideEvent* event) {
    releaseArea();
    QFrame::hideEvent(event);
}

CustomSnackBar::~CustomSnackBar() {
    releaseArea();
}

} // namespace pttkeys
