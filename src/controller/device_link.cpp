// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/device_link.h"

#include "controller/device_trace.h"
#include "controller/logging.h"
#include "device/hid_error.h"
#include "device/hid_io_thread.h"

#include <QCoroFuture>
#include <QTimer>

namespace pttkeys {

DeviceLink::DeviceLink(HidBackend& backend, const Timing& timing, QObject* parent)
    : QObject(parent), backend_(backend), timing_(timing), io_(std::make_unique<HidIoThread>()),
      trace_(new DeviceTrace(this)) {}

DeviceLink::~DeviceLink() {
    shutdown();
}

void DeviceLink::shutdown() {
    io_->shutdown();
    if (hidDevice_ && hidDevice_->isOpen())
        hidDevice_->closeNow();
    lock_.release();
}

// ---- the queue -----------------------------------------------------------------

QCoro::Task<bool> DeviceLink::runHidOp(HidBody body) {
    _HidOp op;
    op.body = [body = std::move(body)](HidDevice* device) { return body(*device); };
    auto queued = enqueue(std::move(op));
    co_return co_await queued;
}

QCoro::Task<bool> DeviceLink::runExclusive(std::function<QCoro::Task<bool>()> step) {
    _HidOp op;
    op.needsDevice = false;
    op.body = [step = std::move(step)](HidDevice*) { return step(); };
    auto queued = enqueue(std::move(op));
    co_return co_await queued;
}

QCoro::Task<bool> DeviceLink::enqueue(_HidOp op) {
    op.done = std::make_shared<QPromise<bool>>();
    op.done->start();
    QFuture<bool> finished = op.done->future();
    hidQueue.push_back(std::move(op));
    // The queue starts on the event loop's next turn, so the reads one action
    // asks for (a tab's values) are all waiting and can share one trip to
    // the I/O thread.
    if (!hidBusy && !startScheduled_) {
        startScheduled_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                startScheduled_ = false;
                startDetached(_processHidQueue());
            },
            Qt::QueuedConnection);
    }
    // Counted until the caller has its result: the result reaches it through
    // the event loop, after the queue itself is already empty.
    ++awaitingResults_;
    const bool ok = co_await finished;
    --awaitingResults_;
    co_return ok;
}

void DeviceLink::startNow() {
    // A start already scheduled finds the queue busy or empty and does nothing.
    if (!hidBusy && !hidQueue.empty())
        startDetached(_processHidQueue());
}

QCoro::Task<void> DeviceLink::_processHidQueue() {
    if (hidBusy || hidQueue.empty())
        co_return;
    hidBusy = true;
    while (!hidQueue.empty()) {
        // The operation stays alive here until its body has finished, so a
        // body's captures outlive every suspension inside it.
        _HidOp op = std::move(hidQueue.front());
        hidQueue.pop_front();
        bool ok = false;
        QString escaped;
        // A body that never ends would hold every later operation; say so
        // once it has run longer than any reply can take.
        QTimer stall;
        stall.setSingleShot(true);
        connect(&stall, &QTimer::timeout, this, [limit = timing_.stallLimit] {
            logLine(QStringLiteral("HID: queue stalled: an operation has run for more than %1 ms")
                        .arg(limit.count()));
        });
        stall.start(timing_.stallLimit);
        // The handle is the one current when the operation's turn comes.
        HidDevice* device = hidDevice_.get();
        if (op.plain && device && device->isOpen() && !hidQueue.empty() && hidQueue.front().plain) {
            auto reads = runPlainReads(*device, std::move(op));
            co_await reads;
            stall.stop();
            continue;
        }
        if (op.needsDevice && !device) {
            escaped = QStringLiteral("No device handle");
        } else {
            try {
                auto running = op.body(device);
                ok = co_await running;
            } catch (const std::exception& error) {
                escaped = QString::fromStdString(error.what());
            } catch (...) {
                // Whatever was thrown, the queue must go on.
                escaped = QStringLiteral("unknown error");
            }
        }
        stall.stop();
        finish(op, ok, escaped);
    }
    hidBusy = false;
}

void DeviceLink::finish(_HidOp& op, bool ok, const QString& escaped) {
    if (!escaped.isNull()) {
        logLine(QStringLiteral("HID: ") + escaped);
        ok = false;
        emit operationFailed();
    }
    op.done->addResult(ok);
    op.done->finish();
}

QCoro::Task<void> DeviceLink::runPlainReads(HidDevice& device, _HidOp first) {
    std::vector<_HidOp> run;
    run.push_back(std::move(first));
    while (!hidQueue.empty() && hidQueue.front().plain) {
        run.push_back(std::move(hidQueue.front()));
        hidQueue.pop_front();
    }
    std::vector<protocol::Request> requests;
    for (const _HidOp& op : run)
        requests.push_back(op.plain->request);
    std::vector<HidDevice::Outcome> outcomes;
    QString escaped;
    try {
        auto exchanges = device.exchangeEach(std::move(requests));
        outcomes = co_await exchanges;
    } catch (const std::exception& error) {
        escaped = QString::fromStdString(error.what());
    }
    if (!escaped.isNull()) {
        // As each of them would have ended on its own.
        for (_HidOp& op : run)
            finish(op, false, escaped);
        co_return;
    }
    // Each read settles as it would have on its own, in order.
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const _PlainRead& read = *run[i].plain;
        bool ok = false;
        QString failure;
        if (!read.announce.isEmpty())
            logLine(read.announce);
        if (!outcomes[i].error.empty()) {
            logLine(read.tag + QStringLiteral(": ") + QString::fromStdString(outcomes[i].error));
        } else {
            try {
                ok = read.apply(outcomes[i].reply);
            } catch (const std::exception& error) {
                failure = QString::fromStdString(error.what());
            } catch (...) {
                failure = QStringLiteral("unknown error");
            }
        }
        finish(run[i], ok, failure);
    }
    // The reads after a failed exchange were not sent: they come next.
    for (std::size_t i = run.size(); i-- > outcomes.size();)
        hidQueue.push_front(std::move(run[i]));
}

// ---- the two shapes --------------------------------------------------------------

QCoro::Task<std::optional<protocol::Bytes>>
DeviceLink::exchangeIn(HidDevice& device, protocol::Request request, QString tag) {
    try {
        auto exchange = device.exchange(std::move(request));
        co_return co_await exchange;
    } catch (const HidError& error) {
        logLine(tag + QStringLiteral(": ") + QString::fromStdString(error.what()));
    }
    co_return std::nullopt;
}

QCoro::Task<bool> DeviceLink::send(protocol::Request request, QString tag,
                                   std::function<void()> onSent) {
    auto op = runHidOp([this, request = std::move(request), tag = std::move(tag),
                        onSent = std::move(onSent)](HidDevice& device) -> QCoro::Task<bool> {
        auto opening = openHidDevice();
        if (!co_await opening)
            co_return false;
        auto exchange = exchangeIn(device, request, tag);
        const std::optional<protocol::Bytes> sent = co_await exchange;
        if (!sent)
            co_return false;
        if (onSent)
            onSent();
        co_return true;
    });
    co_return co_await op;
}

QCoro::Task<bool> DeviceLink::read(protocol::Request request, QString tag, ReplyHandler apply,
                                   QString announce) {
    auto plain = std::make_shared<const _PlainRead>(
        _PlainRead{std::move(request), std::move(tag), std::move(apply), std::move(announce)});
    _HidOp op;
    op.plain = plain;
    op.body = [this, plain](HidDevice* device) -> QCoro::Task<bool> {
        auto opening = openHidDevice();
        if (!co_await opening)
            co_return false;
        if (!plain->announce.isEmpty())
            logLine(plain->announce);
        auto exchange = exchangeIn(*device, plain->request, plain->tag);
        const std::optional<protocol::Bytes> reply = co_await exchange;
        co_return reply && plain->apply(*reply);
    };
    auto queued = enqueue(std::move(op));
    co_return co_await queued;
}

// ---- the handle --------------------------------------------------------------------

QCoro::Task<bool> DeviceLink::openHidDevice() {
    if (!hidDevice_ || hidDevice_->isOpen())
        co_return true;
    // Another program on the same device would take this one's replies.
    const QString path = QString::fromStdString(hidDevice_->info().path);
    if (const auto holder = lock_.acquire(path)) {
        logLine(QStringLiteral("open: %1 is in use by %2").arg(path, *holder));
        setBusyWith(*holder);
        emit openFailed();
        co_return false;
    }
    setBusyWith({});
    bool opened = true;
    QString denied;
    try {
        auto opening = hidDevice_->open();
        co_await opening;
    } catch (const HidPermissionError& error) {
        logLine(QStringLiteral("open: ") + QString::fromStdString(error.what()));
        denied = QString::fromStdString(error.node());
        opened = false;
    } catch (const HidError& error) {
        logLine(QStringLiteral("open: ") + QString::fromStdString(error.what()));
        opened = false;
    }
    setDeniedNode(denied);
    if (!opened) {
        lock_.release();
        emit openFailed();
    }
    co_return opened;
}

QCoro::Task<bool> DeviceLink::closeHandle(bool mustBeOpen, QString& failure) {
    try {
        // Closing a handle that is not open fails with "Device is not open."
        if (mustBeOpen && !hidDevice_)
            throw HidError(kDeviceNotOpen);
        if (hidDevice_ && (mustBeOpen || hidDevice_->isOpen())) {
            auto closing = hidDevice_->close();
            co_await closing;
        }
        lock_.release();
    } catch (const HidError& error) {
        failure = QString::fromStdString(error.what());
        co_return false;
    }
    co_return true;
}

QCoro::Task<std::vector<HidInterfaceInfo>> DeviceLink::enumerate(std::uint16_t vendorId,
                                                                 std::uint16_t productId) {
    HidBackend* backend = &backend_;
    auto listing = io_->run(
        [backend, vendorId, productId] { return backend->enumerate(vendorId, productId); });
    co_return co_await listing;
}

void DeviceLink::replaceDevice(const HidInterfaceInfo& chosen) {
    lock_.release();
    setBusyWith({});
    hidDevice_ = std::make_unique<HidDevice>(backend_, *io_, chosen);
    hidDevice_->setTap(trace_);
    hidDevice_->setReplyWaitLimit(timing_.replyWaitLimit);
    hidDevice_->setReplyListener([this](bool answered) { setNotResponding(!answered); });
    // Found again: given the benefit of the doubt until a reply is missed.
    setNotResponding(false);
}

void DeviceLink::clearDevice() {
    hidDevice_.reset();
    lock_.release();
    setBusyWith({});
    // Nothing is attached any more, so nothing is refused or silent either.
    setDeniedNode({});
    setNotResponding(false);
}

void DeviceLink::setNotResponding(bool silent) {
    if (silent == notResponding_)
        return;
    notResponding_ = silent;
    logLine(silent ? QStringLiteral("device: not responding")
                   : QStringLiteral("device: responding"));
    emit respondingChanged();
}

void DeviceLink::setBusyWith(const QString& holder) {
    if (holder == busyWith_)
        return;
    busyWith_ = holder;
    emit busyChanged();
}

void DeviceLink::setDeniedNode(const QString& node) {
    if (node == deniedNode_)
        return;
    deniedNode_ = node;
    emit permissionChanged();
}

} // namespace pttkeys
