// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toast/custom_snack_bar.h"

#include "ui/accessibility/accessible_role.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"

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
    : QFrame(area), label_(new QLabel(text, this)), color_(color) {
    setObjectName(QStringLiteral("snackBar"));
    setAccessibleRole(this, AccessibleRole::alert);
    const bool hasAction = !actionText.isEmpty();
    // A plain toast lets clicks through to what lies under it.
    if (!hasAction)
        setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("QFrame#snackBar { background: %1; }"
                                 "QPushButton#snackBarAction { color: %2; background: transparent;"
                                 " border: 1px solid %2; border-radius: 4px; padding: 4px 10px;"
                                 " font-weight: bold; }")
                      .arg(color.name(), MyStyles::onPrimary().name()));
    label_->setObjectName(QStringLiteral("snackBarText"));
    label_->setWordWrap(true);
    setAccessibleName(text);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(18, 12, 18, 12);
    layout->addWidget(label_, 1);
    if (hasAction) {
        auto* action = new QPushButton(actionText, this);
        action->setObjectName(QStringLiteral("snackBarAction"));
        action->setAccessibleName(actionText);
        action->setCursor(Qt::PointingHandCursor);
        layout->addWidget(action);
        connect(action, &QPushButton::clicked, this, [this, onAction = std::move(onAction)] {
            hide();
            deleteLater();
            if (onAction)
                onAction();
        });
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
    announce(this);
    QTimer::singleShot(hasAction ? kActionDurationMs : durationFor(text, color), this, [this] {
        hide();
        deleteLater();
    });
}

int CustomSnackBar::durationFor(const QString& text, const QColor& color) {
    // A failure, or a text too long to take in at a glance, stays long
    // enough to be read.
    if (color == MyStyles::failure() || text.size() > kLongTextLength)
        return kLongDurationMs;
    return kDurationMs;
}

QString CustomSnackBar::text() const {
    return label_->text();
}

bool CustomSnackBar::eventFilter(QObject* watched, QEvent* event) {
    // A toast that was replaced (hidden, not yet deleted) no longer claims
    // a strip of the area.
    if (watched == parentWidget() && event->type() == QEvent::Resize && !isHidden())
        placeInArea();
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
