// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/rgb/rgb_settings_panel.h"

#include "controller/device_link.h"
#include "controller/features/key_lighting.h"
#include "controller/home_controller.h"
#include "ui/blocks/refresh_when_shown.h"
#include "ui/blocks/save_feedback.h"
#include "ui/panels/rgb/rgb_settings_view.h"

#include <QVBoxLayout>

namespace pttkeys {

namespace {
// Joins the RGB settings view to the lighting feature and carries values both ways. The view's
// edit signals go straight into the feature's setters, and a change in the feature or the
// controller requests a refresh that copies the held values back into the view. That round trip
// ends there, because the view's setters emit none of its signals. Colours pass through the two
// conversions below, alpha included. Saving is a separate path that starts only from the save
// button.
QColor toQColor(const RgbColor& color) {
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue), static_cast<float>(color.alpha));
}

RgbColor fromQColor(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}
} // namespace

RgbSettingsPanel::RgbSettingsPanel(HomeController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), lighting_(controller.keyLighting()),
      view_(new RgbSettingsView) {
    setObjectName(QStringLiteral("rgbSettingsPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    connect(view_, &RgbSettingsView::modeChosen, &lighting_, &KeyLighting::setRgbMode);
    connect(view_, &RgbSettingsView::colorChosen, this,
            [this](const QColor& color) { lighting_.setRgbColor(fromQColor(color)); });
    connect(view_, &RgbSettingsView::brightnessChosen, &lighting_, &KeyLighting::setRgbBrightness);
    connect(view_, &RgbSettingsView::delayChosen, &lighting_, &KeyLighting::setRgbDelay);
    connect(view_, &RgbSettingsView::saveRequested, this, &RgbSettingsPanel::save);

    // The device presence comes with the screen state, the values with the
    // feature.
    auto* refresher = new RefreshWhenShown(this, [this] { refresh(); });
    connect(&controller_, &HomeController::updated, refresher, &RefreshWhenShown::request);
    connect(&lighting_, &Feature::changed, refresher, &RefreshWhenShown::request);
    // Fills the view at once instead of waiting for the first signal; until then it shows its own
    // defaults with the save button disabled.
    refresh();
}

void RgbSettingsPanel::refresh() {
    view_->setMode(lighting_.rgbMode());
    view_->setColor(toQColor(lighting_.rgbColor()));
    view_->setBrightness(lighting_.rgbBrightness());
    view_->setDelay(lighting_.rgbDelay());
    view_->setNoDevice(controller_.noDevice());
}

// Without a device this does nothing. Otherwise the save runs as a detached task, so the click
// handler does not wait for its result.
void RgbSettingsPanel::save() {
    if (controller_.noDevice())
        return;
    startDetached(reportSave(controller_, lighting_.saveRgbSettings()));
}

} // namespace pttkeys
