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
                status_.setColor(kFields.at(static_cast<std::size_t>(light)), rgb);
            });
    connect(view_, &SystemRgbView::uploadRequested, this,
            [this](SystemRgbView::Light light) { upload(light); });
    connect(view_, &SystemRgbView::writeAllRequested, this, &SystemRgbPanel::writeAll);

    auto* refresher = new RefreshWhenShown(this, [this] { refresh(); });
    connect(&controller_, &HomeController::updated, refresher, &RefreshWhenShown::request);
    connect(&status_, &Feature::changed, refresher, &RefreshWhenShown::request);
    refresh();
}

void SystemRgbPanel::refresh() {
    view_->setColors(status_.systemRgb());
    view_->setNoDevice(controller_.noDevice());
    view_->setOrigin(status_.hasEdits()        ? SystemRgbView::Origin::chosen
                     : status_.writtenColors() ? SystemRgbView::Origin::written
                                               : SystemRgbView::Origin::unknown);
}

void SystemRgbPanel::upload(int light) {
    // Queued like any other operation, device or not; no toast either way.
    switch (light) {
    case SystemRgbView::Bluetooth:
        startDetached(status_.writeBtRgb());
        break;
    case SystemRgbView::Usb:
        startDetached(status_.writeUsbRgb());
        break;
    case SystemRgbView::Charging:
        startDetached(status_.writeChargingRgb());
        break;
    default:
        startDetached(status_.writeFullChargeRgb());
        break;
    }
}

void SystemRgbPanel::writeAll() {
    if (controller_.noDevice())
        return;
    startDetached(reportSave(controller_, status_.saveSystemRgb()));
}

} // namespace pttkeys
