// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/feature.h"

#include "controller/device_link.h"

namespace pttkeys {

Feature::Feature(FeatureHost& host, QObject* parent)
    : QObject(parent), host_(host), link_(host.deviceLink()) {}

void Feature::noteChange() {
    if (batches_ > 0)
        changedInBatch_ = true;
    else
        emit changed();
}

void Feature::endBatch() {
    if (--batches_ > 0 || !changedInBatch_)
        return;
    changedInBatch_ = false;
    emit changed();
}

QCoro::Task<bool> Feature::readReply(protocol::Request request, QString tag,
                                     std::function<bool(const protocol::Bytes&)> apply) {
    return link_.read(std::move(request), std::move(tag), std::move(apply));
}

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
