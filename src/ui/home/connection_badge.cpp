#include "ui/home/connection_badge.h"

#include "controller/home_controller.h"
#include "controller/translate.h"
#include "ui/theme/my_styles.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace pttkeys {

ConnectionBadge::ConnectionBadge(HomeController& controller, QWidget* parent)
    : QFrame(parent), controller_(controller), dot_(new QLabel(this)), text_(new QLabel(this)) {
    setObjectName(QStringLiteral("connectionBadge"));
    text_->setObjectName(QStringLiteral("connectionBadgeText"));
    dot_->setFixedSize(10, 10);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 4, 12, 4);
    layout->setSpacing(7);
    layout->addWidget(dot_);
    layout->addWidget(text_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&controller_, &HomeController::updated, this, &ConnectionBadge::refresh);
    refresh();
}

void ConnectionBadge::refresh() {
    const bool connected = controller_.isConnected();
    const QColor dotColor = connected ? MyStyles::success() : MyStyles::failure();
    dot_->setStyleSheet(QStringLiteral("background: %1; border-radius: 5px;").arg(dotColor.name()));
    const QString text =
        translated(connected ? "Device status: Connected" : "Device status: Not connected");
    text_->setText(text);
    setAccessibleName(text);
    setProperty("connected", connected);
}

void ConnectionBadge::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QFrame::changeEvent(event);
}

} // namespace pttkeys
