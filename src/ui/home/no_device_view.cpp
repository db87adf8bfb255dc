// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/no_device_view.h"

#include "controller/translate.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/blocks/language_follower.h"
#include "ui/blocks/panel_blocks.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/icon_font.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace pttkeys {

namespace {
constexpr int kTopSpace = 40;
} // namespace

NoDeviceView::NoDeviceView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("noDeviceView"));
    auto* icon = new QLabel(this);
    setAccessibleRole(icon, AccessibleRole::decorative);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(
        Icons::icon(QStringLiteral("usb"), MyStyles::border().darker(130)).pixmap(64, 64));
    auto* heading = heading_ = new QLabel(this);
    heading->setObjectName(QStringLiteral("noDeviceHeading"));
    setAccessibleRole(heading, AccessibleRole::heading);
    heading->setAlignment(Qt::AlignCenter);
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    heading->setFont(big);
    auto* text = text_ = new QLabel(this);
    text->setObjectName(QStringLiteral("noDeviceText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    // A fixed width lets the wrapped text take the height it needs; a
    // centred label of a maximum width is cut to one line's height.
    text->setFixedWidth(560);

    QPushButton* rescan =
        buildButton("Rescan", QStringLiteral("refresh"), [this] { emit rescanRequested(); });
    rescan->setObjectName(QStringLiteral("noDeviceRescan"));
    QPushButton* help = buildButton("Why can't I connect?", QStringLiteral("help-circle-outline"),
                                    [this] { emit helpRequested(); });
    help->setObjectName(QStringLiteral("noDeviceHelp"));
    QPushButton* demo =
        buildButton("Try the demo", QStringLiteral("play"), [this] { emit demoRequested(); });
    demo->setObjectName(QStringLiteral("noDeviceDemo"));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    for (QPushButton* button : {rescan, help, demo})
        buttons->addWidget(button);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(14);
    // Hung from the top, not centred: a toast takes a strip off the bottom
    // of the window while it shows, and centred content would jump up then.
    layout->addSpacing(kTopSpace);
    layout->addWidget(icon);
    layout->addWidget(heading);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->addStretch(1);
    setTabOrder(rescan, help);
    setTabOrder(help, demo);

    followLanguage(this, [this] { showTexts(); });
}

void NoDeviceView::setHolder(const QString& holder) {
    if (holder == holder_)
        return;
    holder_ = holder;
    showTexts();
}

void NoDeviceView::showTexts() {
    if (holder_.isEmpty()) {
        heading_->setText(translated("No device connected"));
        text_->setText(translated(
            "Connect the push-to-talk button with its USB cable, or switch it on and pair it over "
            "Bluetooth, then rescan. If it is attached but does not show up, your user may not "
            "be allowed to open it: \"Why can't I connect?\" says what to check. \"Try the "
            "demo\" starts pttkeys again on an emulated device."));
    } else {
        heading_->setText(translated("The device is in use by %1").arg(holder_));
        text_->setText(translated("Only one program can talk to the device at a time. It opens "
                                  "here by itself as soon as the other program lets go of it."));
    }
    // The stacked pages do not pass height-for-width on: the label asks
    // for the height its wrapped text needs in each language.
    text_->setMinimumHeight(text_->heightForWidth(text_->width()));
}

NoDeviceView::DemoLauncher& NoDeviceView::demoLauncher() {
    static DemoLauncher launcher = [] {
        return QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                       {QStringLiteral("--demo")});
    };
    return launcher;
}

} // namespace pttkeys
