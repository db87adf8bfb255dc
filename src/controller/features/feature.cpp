// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/feature.h"

#include "controller/device_link.h"

namespace pttkeys {

Feature::Feature(FeatureHost& host, QObject* parent)
    : QObject(parent), host_(host), link_(host.deviceLink()) {}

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
