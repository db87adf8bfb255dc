// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/about_dialog.h"

#include "controller/device_link.h"
#include "controller/home_controller.h"
#include "controller/translate.h"
#include "device/hidapi_backend.h"
#include "ui/accessibility/accessible_role.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pttkeys {

namespace {
// Gathers version and device facts into lines of text and shows them in a small dialog.
// aboutText() reads the controller and joins the lines; the constructor calls it once and puts the
// result in a label, so a device that comes or goes while the dialog is open does not change what
// it says. showFor() is the way to open it without blocking. The ids in the text are padded with
// zeros to a fixed width, so 0x1A at width 4 reads 001A.
QString hex(unsigned value, int width) {
    return QString::number(value, 16).toUpper().rightJustified(width, QLatin1Char('0'));
}
} // namespace

QString AboutDialog::aboutText(HomeController& controller) {
    QStringList lines;
    const QString version = QCoreApplication::applicationVersion();
    lines << translated("Version %1").arg(version.isEmpty() ? QStringLiteral("—") : version);
    lines << translated("Qt %1").arg(QString::fromLatin1(qVersion()));
    lines << translated("hidapi %1").arg(QString::fromStdString(HidapiBackend::libraryVersion()));
    const HidDevice* device = controller.deviceLink().hidDevice();
    // Both checks come before device->info(): the pointer may be null, and a device object alone
    // does not count as connected. The text then ends here, with the version lines and this one.
    if (!device || !controller.isConnected()) {
        lines << translated("No device connected");
        return lines.join(QLatin1Char('\n'));
    }
    const HidInterfaceInfo& info = device->info();
    lines << translated("Connected device: %1").arg(controller.productTitle());
    // All three ids go in with one arg() call, which fills the markers in a single pass.
    lines << translated("USB id %1:%2, usage page 0x%3")
                 .arg(hex(info.vendorId, 4), hex(info.productId, 4), hex(info.usagePage, 4));
    lines << translated("Node: %1").arg(QString::fromStdString(info.path));
    // Button and macro slot counts are given for multi-button devices only; others get the product
    // type alone.
    if (controller.isMultiButton())
        lines << translated("Product type %1, %2 buttons, %3 macro slots")
                     .arg(controller.productType())
                     .arg(controller.keyCount())
                     .arg(controller.macroLen());
    else
        lines << translated("Product type %1").arg(controller.productType());
    return lines.join(QLatin1Char('\n'));
}

AboutDialog::AboutDialog(HomeController& controller, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(translated("About"));
    setMinimumWidth(380);

    auto* title = new QLabel(QStringLiteral("pttkeys"), this);
    setAccessibleRole(title, AccessibleRole::heading);
    title->setProperty("role", "sectionTitle");
    auto* text = new QLabel(aboutText(controller), this);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The accessible name repeats the full text, so a screen reader that speaks names reads the
    // version and device lines too.
    text->setAccessibleName(text->text());

    auto* close = new QPushButton(translated("Close"), this);
    close->setObjectName(QStringLiteral("aboutClose"));
    close->setAccessibleName(close->text());
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(12);
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addLayout(buttons);
}

AboutDialog* AboutDialog::showFor(HomeController& controller, QWidget* parent) {
    auto* dialog = new AboutDialog(controller, parent);
    // The dialog deletes itself once closed, so the returned pointer must not be kept beyond that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() makes the dialog modal to its parent window and returns at once, unlike exec(), which
    // would run a nested event loop here.
    dialog->open();
    return dialog;
}

} // namespace pttkeys
