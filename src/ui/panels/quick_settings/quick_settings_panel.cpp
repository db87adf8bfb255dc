// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/quick_settings/quick_settings_panel.h"

#include "controller/device_link.h"
#include "controller/features/quick_presets.h"
#include "controller/home_controller.h"
#include "controller/profile/safety_net.h"
#include "controller/translate.h"
#include "ui/blocks/refresh_when_shown.h"
#include "ui/home/unsaved_guard.h"
#include "ui/panels/quick_settings/quick_settings_view.h"

#include <QPointer>
#include <QVBoxLayout>

namespace pttkeys {

QuickSettingsPanel::QuickSettingsPanel(HomeController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), view_(new QuickSettingsView(this)) {
    setObjectName(QStringLiteral("quickSettingsPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    connect(view_, &QuickSettingsView::applyRequested, this,
            [this](int index) { startDetached(apply(index)); });
    auto* refresher = new RefreshWhenShown(this, [this] { refresh(); });
    connect(&controller_, &HomeController::updated, refresher, &RefreshWhenShown::request);
    refresh();
}

void QuickSettingsPanel::refresh() {
    view_->setNoDevice(controller_.noDevice());
}

QCoro::Task<void> QuickSettingsPanel::apply(int index) {
    // The panel may be gone (language switch, window closed) before the
    // device has taken the last frame.
    QPointer<QuickSettingsPanel> self(this);
    // A copy of the two buttons' old settings is kept first, so the preset
    // can be undone from its toast.
    HomeController& home = controller_;
    // Every preset writes Key 0 and Key 1.
    if (!confirmDroppingEdits(window(), home, {0, 1}, false)) {
        view_->setApplyingIndex(-1);
        co_return;
    }
    auto op = home.safetyNet().runUndoable(
        QStringLiteral("preset"), [&home, index] { return home.quickPresets()._apply(index); },
        QuickPresets::doneText(index));
    co_await op;
    if (self)
        self->view_->setApplyingIndex(-1);
}

} // namespace pttkeys
