// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/connection_badge.h"

#include "controller/device_link.h"
#include "controller/home_controller.h"
#include "controller/permission_advice.h"
#include "controller/translate.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/dialogs/permission_dialog.h"
#include "ui/theme/my_styles.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace pttkeys {

ConnectionBadge::ConnectionBadge(HomeController& controller, QWidget* parent)
    : QFrame(parent), controller_(controller), dot_(new QLabel(this)), text_(new QLabel(this)) {
    setObjectName(QStringLiteral("connectionBadge"));
    // One status node named by its text; the dot says the same in colour.
    setAccessibleRole(this, AccessibleRole::status);
    text_->setObjectName(QStringLiteral("connectionBadgeText"));
    dot_->setFixedSize(10, 10);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 4, 12, 4);
    layout->setSpacing(7);
    layout->addWidget(dot_);
    layout->addWidget(text_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&controller_, &HomeController::updated, this, &ConnectionBadge::refresh);
    connect(&controller_.deviceLink(), &DeviceLink::permissionChanged, this,
            &ConnectionBadge::refresh);
    connect(&controller_.deviceLink(), &DeviceLink::respondingChanged, this,
            &ConnectionBadge::refresh);
    refresh();
}

void ConnectionBadge::openHelp() {
    if (!controller_.deviceLink().deniedNode().isEmpty())
        PermissionDialog::showFor(controller_.deviceLink().deniedNode(), window());
}

void ConnectionBadge::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openHelp();
    QFrame::mouseReleaseEvent(event);
}

void ConnectionBadge::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        openHelp();
        return;
    }
    QFrame::keyPressEvent(event);
}

void ConnectionBadge::refresh() {
    const bool connected = controller_.isConnected();
    // Connected but silent: a missed reply is not a working device.
    const bool answering = connected && !controller_.deviceLink().notResponding();
    const QColor dotColor = answering ? MyStyles::success() : MyStyles::failure();
    dot_->setStyleSheet(QStringLiteral("background: %1; border-radius: 5px;").arg(dotColor.name()));
    // Under --demo nobody may take the emulator for a real device.
    const QString text = translated(!connected   ? "Device status: Not connected"
                                    : !answering ? "Device status: Not responding"
                                    : demo_      ? "Device status: Connected (demo)"
                                                 : "Device status: Connected");
    text_->setText(text);
    setAccessibleName(text);
    // A change of state is said aloud; a repaint or a language switch is not.
    if (announcedState_ != -1 && announcedState_ != (connected ? 1 : 0))
        announce(this);
    announcedState_ = connected ? 1 : 0;
    setProperty("connected", connected);
    // A refused device: the tooltip says why and the badge becomes the way
    // to the help, by mouse and by keyboard.
    const QString denied = controller_.deviceLink().deniedNode();
    const bool refused = !denied.isEmpty();
    setToolTip(refused ? PermissionAdvice::toastText(denied) + QLatin1Char('\n') +
                             translated("Click for help: Why can't I connect?")
                       : QString());
    setAccessibleDescription(toolTip());
    setFocusPolicy(refused ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(refused ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ConnectionBadge::setDemo(bool demo) {
    demo_ = demo;
    refresh();
}

void ConnectionBadge::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QFrame::changeEvent(event);
}

} // namespace pttkeys
