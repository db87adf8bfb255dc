// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/device_link.h"
#include "controller/features/key_mode_config.h"
#include "controller/features/legacy_assignment.h"
#include "controller/home_controller.h"
#include "controller/logging.h"
#include "controller/precise_pause.h"
#include "protocol/device_ids.h"

#include <QCoroFuture>
#include <utility>

namespace pttkeys {

namespace {
using protocol::kFallbackProductId;
using protocol::kProductId;
using protocol::kVendorId;
constexpr std::uint16_t kVendorUsagePage = 0xFF00;

// The configuration interface is the vendor-defined collection; a device
// that has none is driven through its first interface.
const HidInterfaceInfo& chooseInterface(const std::vector<HidInterfaceInfo>& interfaces) {
    for (const HidInterfaceInfo& info : interfaces)
        if (info.usagePage == kVendorUsagePage)
            return info;
    return interfaces.front();
}
} // namespace

QCoro::Task<void> HomeController::loadConnectedDevices() {
    if (scanRunning_) {
        // A burst of requests (hot-plug events, repeated clicks) becomes one
        // more scan after the running one.
        scanPending_ = true;
        // Waits on a promise of its own rather than on the scansIdle signal:
        // QCoro's signal awaiter is freed when this coroutine ends inside
        // the first emission, and a second emission already queued would
        // then reach the freed awaiter.
        auto idle = std::make_shared<QPromise<void>>();
        idle->start();
        QFuture<void> done = idle->future();
        idleWaiters_.push_back(std::move(idle));
        co_await done;
        co_return;
    }
    scanRunning_ = true;
    do {
        scanPending_ = false;
        co_await scanOnce();
        ++scanCount_;
        emit scanFinished();
    } while (scanPending_ && !closed_);
    scanRunning_ = false;
    for (const std::shared_ptr<QPromise<void>>& waiter : std::exchange(idleWaiters_, {}))
        waiter->finish();
    emit scansIdle();
}

QCoro::Task<void> HomeController::scanOnce() {
    // Steps that list, open, close or replace the handle run as queued
    // operations, so no handle changes under a running exchange; the scan
    // itself waits between them and is not queued.
    QString failure;
    auto exclusive = [this](std::function<QCoro::Task<bool>()> step) {
        return link_->runExclusive(std::move(step));
    };
    auto fail = [this, &failure]() {
        logLine(QStringLiteral("connect: ") + failure);
        handleDeviceError();
    };

    // What the device is, is learnt again from its answer below.
    foundMultiButton_ = false;
    std::vector<HidInterfaceInfo> found;
    auto listing = exclusive([this, &found]() -> QCoro::Task<bool> {
        auto primary = link_->enumerate(kVendorId, kProductId);
        found = co_await primary;
        if (found.empty()) {
            auto fallback = link_->enumerate(kVendorId, kFallbackProductId);
            found = co_await fallback;
        }
        co_return true;
    });
    co_await listing;

    if (found.empty()) {
        auto clearing = exclusive([this, &failure]() -> QCoro::Task<bool> {
            auto closed = link_->closeHandle(false, failure);
            if (!co_await closed)
                co_return false;
            link_->clearDevice();
            co_return true;
        });
        if (!co_await clearing)
            co_return fail();
    } else {
        const HidInterfaceInfo chosen = chooseInterface(found);
        // Found again (a rescan), the same device keeps what was read of it;
        // another one starts knowing nothing. Edits stay either way.
        const QString path = QString::fromStdString(chosen.path);
        if (!devicePath_.isEmpty() && path != devicePath_)
            forgetDeviceValues();
        devicePath_ = path;
        auto replacing = exclusive([this, &failure, chosen]() -> QCoro::Task<bool> {
            auto closed = link_->closeHandle(false, failure);
            if (!co_await closed)
                co_return false;
            link_->replaceDevice(chosen);
            logLine(QStringLiteral("device: usagePage=0x") + QString::number(chosen.usagePage, 16));
            co_return true;
        });
        if (!co_await replacing)
            co_return fail();

        auto opening =
            exclusive([this]() -> QCoro::Task<bool> { co_return co_await link_->openHidDevice(); });
        co_await opening;
        auto settling = pauseAtLeast(timing().settleAfterOpen);
        co_await settling;

        co_await readKeyCount();
        if (isMultiButton()) {
            co_await readMacroLen();
            startDetached(keyModeConfig().readKeyMode(currentButton()));
        } else {
            // Legacy devices want a fresh open before the first get.
            auto reclosing = exclusive([this, &failure]() -> QCoro::Task<bool> {
                co_return co_await link_->closeHandle(true, failure);
            });
            if (!co_await reclosing)
                co_return fail();
            auto pausing = pauseAtLeast(std::chrono::milliseconds(1));
            co_await pausing;
            auto reopening = exclusive(
                [this]() -> QCoro::Task<bool> { co_return co_await link_->openHidDevice(); });
            co_await reopening;
            auto legacyRead = legacyAssignment().getSetting();
            co_await legacyRead;
        }
    }

    isConnected.set(!found.empty());
    noDevice.set(found.empty());
    update();
}

} // namespace pttkeys
