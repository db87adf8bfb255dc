#include "controller/home_controller.h"
#include "controller/logging.h"

namespace pttkeys {

// What the home screen asks of the controller when a person taps a tab, a
// key chip or a product menu entry. Each read is its own queued operation,
// so the device sees them in the order they are started here.

void HomeController::changeTab(int index) {
    selectedTab.set(index);
    update();
    startDetached(_readSettings());
    if (index == 5)
        readDeviceTabSettings();
}

void HomeController::switchKey(int index) {
    currentButton.set(index);
    update();
    logLine(QStringLiteral("keySwitch: %1").arg(index));
    startDetached(_readSettings());
}

void HomeController::chooseProduct(int type) {
    productType.set(type);
    setProductType(type);
    cleanAllData();
    update();
}

QCoro::Task<void> HomeController::_readSettings() {
    cleanSelectKeys();
    co_await readKeyMode();
    if (selectedTab() == 2) {
        // TODO(macros): co_await readMacroData() once it exists.
    }
    if (selectedTab() == 3) {
        // TODO(lighting): readRgbMode, getRgbSetting, readRgbBrightness and
        // readRgbDelay, one after the other, once they exist.
    }
}

} // namespace pttkeys
