// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/feature.h"

#include "controller/device_link.h"

namespace pttkeys {

// Gives features their shared machinery: change signals held back while a batch lives, reads
// passed to the link, and the end of a save. saveEdits() hands the frames of writeEdits() to
// storeAndMarkSaved(), which stores and reads back through the host and only then marks the edits
// saved. The defaults describe a feature without edits.
Feature::Feature(FeatureHost& host, QObject* parent)
    : QObject(parent), host_(host), link_(host.deviceLink()) {}

void Feature::noteChange() {
    if (batches_ > 0)
        changedInBatch_ = true;
    else
        emit changed();
}

void Feature::endBatch() {
    // Nested batches just count down: with two alive, the inner one leaves 1 and tells nothing.
    if (--batches_ > 0 || !changedInBatch_)
        return;
    // Cleared before the signal, so a slot that opens a batch of its own starts from a clean flag.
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

QCoro::Task<bool> Feature::saveEdits(int button) {
    if (!hasEdits(button))
        co_return true;
    auto saving = storeAndMarkSaved(writeEdits(button));
    co_return co_await saving;
}

QCoro::Task<std::optional<WrittenEdits>> Feature::writeEdits(int /*button*/) {
    co_return WrittenEdits{};
}

QCoro::Task<bool> Feature::storeAndMarkSaved(QCoro::Task<std::optional<WrittenEdits>> writing) {
    std::optional<WrittenEdits> written = co_await std::move(writing);
    if (!written)
        co_return false;
    auto storing = host_.storeAndReadBack(written->settings);
    if (!co_await storing)
        co_return false;
    if (written->markSaved)
        written->markSaved();
    co_return true;
}

} // namespace pttkeys
