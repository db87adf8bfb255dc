#include "controller/home_controller.h"

namespace pttkeys {

// The legacy get: reads the current button's assignment from an older
// device. Until the legacy protocol lands it reports that nothing was read.
QCoro::Task<bool> HomeController::getSetting() {
    co_return false;
}

} // namespace pttkeys
