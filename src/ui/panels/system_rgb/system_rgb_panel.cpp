// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/system_rgb/system_rgb_panel.h"

#include "controller/device_link.h"
#include "controller/features/system_rgb.h"
#include "controller/home_controller.h"
#include "controller/translate.h"
#include "ui/blocks/refresh_when_shown.h"
#include "ui/blocks/save_feedback.h"
#include "ui/panels/system_rgb/system_rgb_view.h"

#include <QVBoxLayout>
#include <array>

namespace pttkeys {

namespace {
// The record's fields in the view's row order.
constexpr std::array<SystemRgb::Field, SystemRgbView::kLightCount> kFields{
    &SystemRgbConfig::btRgb, &SystemRgbConfig::usbRgb, &SystemRgbConfig::chargingRgb,
    &SystemRgbConfig::fullChargeRgb};
} // namespace

SystemRgbPanel::SystemRgbPanel(HomeController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), status_(controller.systemRgb()),
      view_(new SystemRgbView) {
    setObjectName(QStringLiteral("systemRgbPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    connect(view_, &SystemRgbView::colorChosen, this,
            [this](SystemRgbView::Light light, std::uint32_t rgb) {
                // The Light value is used as an index into kFields, so the enumerators and that
                // array must keep the same order. at() throws for an index outside the array
                // instead of reading past it.
                status_.setColor(kFields.at(static_cast<std::size_t>(light)), rgb);
            });
    // The upload runs detached, so the click returns at once and the coroutine reports its own
    // result.
    connect(view_, &SystemRgbView::uploadRequested, this,
            [this](SystemRgbView::Light light) { startDetached(upload(light)); });
    connect(view_, &SystemRgbView::writeAllRequested, this, &SystemRgbPanel::writeAll);

    auto* refresher = new RefreshWhenShown(this, [this] { refresh(); });
    connect(&controller_, &HomeController::updated, refresher, &RefreshWhenShown::request);
    connect(&status_, &Feature::changed, refresher, &RefreshWhenShown::request);
    refresh();
}

void SystemRgbPanel::refresh() {
    view_->setColors(status_.systemRgb());
    view_->setNoDevice(controller_.noDevice());
    // Unsaved edits take precedence: colours that were written and then edited count as chosen.
    // Written applies only without edits, and unknown when there are neither edits nor written
    // colours.
    view_->setOrigin(status_.hasEdits()        ? SystemRgbView::Origin::chosen
                     : status_.writtenColors() ? SystemRgbView::Origin::written
                                               : SystemRgbView::Origin::unknown);
}

QCoro::Task<void> SystemRgbPanel::upload(int light) {
    // Queued like any other operation, device or not. The row's colour is
    // taken now: the panel may be gone when the write has gone out.
    const auto row = static_cast<SystemRgbView::Light>(light);
    // Picks the row's field through its pointer to member, the same mapping the colourChosen
    // handler uses.
    const std::uint32_t rgb = status_.systemRgb().*kFields.at(static_cast<std::size_t>(light));
    // Padded to six digits, so 0x00FF0A reads 00FF0A and does not shrink to FF0A.
    const QString hex = QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
    const QString sent =
        translated("%1: colour #%2 sent to the device. It is not stored yet: \"Write All\" "
                   "stores it.")
            .arg(translated(SystemRgbView::labelKey(row)), hex);
    // Held in the coroutine's own frame, so the code after the await reaches the controller
    // without going through `this`. The controller itself has to outlive the write.
    HomeController& home = controller_;
    // Only the chosen branch is evaluated, so a single write starts. The last branch takes the one
    // row not named before it.
    QCoro::Task<bool> write = row == SystemRgbView::Bluetooth  ? status_.writeBtRgb()
                              : row == SystemRgbView::Usb      ? status_.writeUsbRgb()
                              : row == SystemRgbView::Charging ? status_.writeChargingRgb()
                                                               : status_.writeFullChargeRgb();
    // From here on only locals may be used; reading a member would touch a panel that may already
    // be destroyed.
    if (co_await write)
        home.showSentToast(sent);
    else
        home.showToast(translated("Sending the colour failed!"), ToastKind::failure);
}

// Unlike a single upload, this is skipped without a device.
void SystemRgbPanel::writeAll() {
    if (controller_.noDevice())
        return;
    startDetached(reportSave(controller_, status_.saveSystemRgb()));
}

} // namespace pttkeys
