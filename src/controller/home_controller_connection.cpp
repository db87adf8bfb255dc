#include "controller/home_controller.h"
#include "controller/logging.h"
#include "controller/translate.h"
#include "device/hid_error.h"
#include "device/hid_io_thread.h"
#include "protocol/device_ids.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QCoroTimer>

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

QCoro::Task<bool> HomeController::openHidDevice() {
    if (!hidDevice || hidDevice->isOpen())
        co_return true;
    bool opened = true;
    try {
        auto opening = hidDevice->open();
        co_await opening;
    } catch (const HidError& error) {
        logLine(QStringLiteral("open: ") + QString::fromStdString(error.what()));
        opened = false;
    }
    if (!opened)
        showToast(translated("Opening device failed!"), ToastKind::failure);
    co_return opened;
}

QCoro::Task<bool> HomeController::closeHandle(bool mustBeOpen, QString& failure) {
    try {
        // Closing a handle that is not open fails with "Device is not open."
        if (mustBeOpen && !hidDevice)
            throw HidError(kDeviceNotOpen);
        if (hidDevice && (mustBeOpen || hidDevice->isOpen())) {
            auto closing = hidDevice->close();
            co_await closing;
        }
    } catch (const HidError& error) {
        failure = QString::fromStdString(error.what());
        co_return false;
    }
    co_return true;
}

QCoro::Task<void> HomeController::loadConnectedDevices() {
    if (scanRunning_) {
        // A burst of requests (hot-plug events, repeated clicks) becomes one
        // more scan after the running one.
        scanPending_ = true;
        auto idle = qCoro(this, &HomeController::scansIdle);
        co_await idle;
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
    emit scansIdle();
}

QCoro::Task<void> HomeController::scanOnce() {
    // Steps that list, open, close or replace the handle run as queued
    // operations, so no handle changes under a running exchange; the scan
    // itself waits between them and is not queued.
    QString failure;
    auto exclusive = [this](std::function<QCoro::Task<bool>()> step) {
        _HidOp op;
        op.needsDevice = false;
        op.body = [step = std::move(step)](HidDevice*) { return step(); };
        return enqueue(std::move(op));
    };
    auto fail = [this, &failure]() {
        logLine(QStringLiteral("connect: ") + failure);
        handleDeviceError();
    };

    std::vector<HidInterfaceInfo> found;
    auto listing = exclusive([this, &found]() -> QCoro::Task<bool> {
        HidBackend* backend = &backend_;
        auto primary = io_->run([backend] { return backend->enumerate(kVendorId, kProductId); });
        found = co_await primary;
        if (found.empty()) {
            auto fallback =
                io_->run([backend] { return backend->enumerate(kVendorId, kFallbackProductId); });
            found = co_await fallback;
        }
        co_return true;
    });
    co_await listing;

    if (found.empty()) {
        auto clearing = exclusive([this, &failure]() -> QCoro::Task<bool> {
            auto closed = closeHandle(false, failure);
            if (!co_await closed)
                co_return false;
            hidDevice.reset();
            co_return true;
        });
        if (!co_await clearing)
            co_return fail();
    } else {
        const HidInterfaceInfo chosen = chooseInterface(found);
        auto replacing = exclusive([this, &failure, chosen]() -> QCoro::Task<bool> {
            auto closed = closeHandle(false, failure);
            if (!co_await closed)
                co_return false;
            hidDevice = std::make_unique<HidDevice>(backend_, *io_, chosen);
            logLine(QStringLiteral("device: usagePage=0x") + QString::number(chosen.usagePage, 16));
            co_return true;
        });
        if (!co_await replacing)
            co_return fail();

        auto opening =
            exclusive([this]() -> QCoro::Task<bool> { co_return co_await openHidDevice(); });
        co_await opening;
        co_await QCoro::sleepFor(std::chrono::milliseconds(500));

        co_await readKeyCount();
        if (productType() == 6) {
            co_await readMacroLen();
            startDetached(readKeyMode());
        } else {
            // Legacy devices want a fresh open before the first get.
            auto reclosing = exclusive([this, &failure]() -> QCoro::Task<bool> {
                co_return co_await closeHandle(true, failure);
            });
            if (!co_await reclosing)
                co_return fail();
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            auto reopening =
                exclusive([this]() -> QCoro::Task<bool> { co_return co_await openHidDevice(); });
            co_await reopening;
            co_await getSetting();
        }
    }

    isConnected.set(!found.empty());
    noDevice.set(found.empty());
    update();
}

} // namespace pttkeys
