// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/feature.h"

#include "controller/home_controller.h"

namespace pttkeys {

Feature::Feature(HomeController& home) : QObject(&home), home_(home), link_(home.deviceLink()) {}

QCoro::Task<void> Feature::readForButton() {
    co_return;
}

bool Feature::hasEdits(int /*button*/) const {
    return false;
}

void Feature::discardEdits(int /*button*/) {}

QCoro::Task<bool> Feature::saveEdits(int /*button*/) {
    co_return true;
}

} // namespace pttkeys
