// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/device_link.h"
#include "controller/features/device_settings.h"
#include "controller/features/key_lighting.h"
#include "controller/features/key_mode_config.h"
#include "controller/features/legacy_assignment.h"
#include "controller/features/macro_config.h"
#include "controller/features/quick_presets.h"
#include "controller/features/system_rgb.h"
#include "controller/home_controller.h"
#include "controller/logging.h"
#include "controller/timeline/timeline_text.h"
#include "controller/translate.h"

namespace pttkeys {

// What the home screen asks of the controller when a person taps a tab, a
// key chip or a product menu entry. Each read is its own queued operation,
// so the device sees them in the order they are started here.

// The reads go out before the screen follows: the device answers while the
// new tab is laid out and painted.
QString HomeController::buttonLabel(int button) const {
    const QString names[] = {buttonName1(), buttonName2(), buttonName3(), buttonName4()};
    if (!isMultiButton() && button >= 0 && button < static_cast<int>(std::size(names)))
        return names[button];
    return buttonName(button);
}

void HomeController::changeTab(int index) {
    selectedTab.set(index);
    readShownTab();
    link_->startNow();
    update();
}

void HomeController::readShownTab() {
    startDetached(_readSettings());
    if (Feature* shown = shownFeature())
        shown->readWhenShown();
}

void HomeController::switchKey(int index) {
    currentButton.set(index);
    logLine(QStringLiteral("keySwitch: %1").arg(index));
    startDetached(_readSettings());
    link_->startNow();
    update();
}

void HomeController::chooseProduct(int type) {
    productType.set(type);
    setProductType(type);
    legacyAssignment().cleanAllData();
    update();
}

QCoro::Task<void> HomeController::_readSettings() {
    legacyAssignment().cleanSelectKeys();
    // The macro lists shown after the key mode read must not be edited or
    // saved before their own read: they may be stale.
    const int button = currentButton();
    const bool macrosAhead = shownFeature() == macroConfig_;
    if (macrosAhead)
        macroConfig_->readAhead(button);
    auto keyMode = keyModeConfig().readForButton();
    co_await keyMode;
    // The selected tab's own per-button values, if it shows any beyond the
    // key mode (the tab may have changed while the key mode was read).
    Feature* shown = shownFeature();
    if (shown == macroConfig_ && currentButton() == button) {
        // Counted as running from here on.
        auto macros = macroConfig_->readMacroData(button);
        if (macrosAhead)
            macroConfig_->readAheadDone(button);
        co_await macros;
    } else {
        if (macrosAhead)
            macroConfig_->readAheadDone(button);
        if (shown && shown != keyModeConfig_) {
            auto more = shown->readForButton();
            co_await more;
        } else if (shown == keyModeConfig_ && isMultiButton() && currentButton() == button &&
                   !macroConfig_->shownLists(button) && !macroConfig_->isReading(button)) {
            // The Key Config tab shows what the button sends, which takes its
            // macros: they are read once, the Macro Editor reads them again.
            auto macros = macroConfig_->readMacroData(button);
            co_await macros;
        }
    }
}

} // namespace pttkeys
