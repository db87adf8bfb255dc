/*
 * Runs device operations one at a time, in the order they were queued. enqueue gives each a
 * promise and starts _processHidQueue unless it is running; that loop runs a body to its end, then
 * fulfils the promise the caller awaits. A body must therefore not await another queued operation,
 * whose turn cannot come before it returns.
 */
#include "controller/home_controller.h"
#include "controller/logging.h"

#include <QCoroFuture>

namespace pttkeys {

QCoro::Task<bool> HomeController::runHidOp(HidBody body) {
    _HidOp op;
    op.body = [body = std::move(body)](HidDevice* device) { return body(*device); };
    auto queued = enqueue(std::move(op));
    co_return co_await queued;
}

QCoro::Task<bool> HomeController::enqueue(_HidOp op) {
    op.done = std::make_shared<QPromise<bool>>();
    op.done->start();
    QFuture<bool> finished = op.done->future();
    hidQueue.push_back(std::move(op));
    if (!hidBusy)
        startDetached(_processHidQueue());
    co_return co_await finished;
}

QCoro::Task<void> HomeController::_processHidQueue() {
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
        // The handle is the one current when the operation's turn comes.
        HidDevice* device = hidDevice.get();
        if (op.needsDevice && !device) {
            escaped = QStringLiteral("No device handle");
        } else {
            try {
                auto running = op.body(device);
                ok = co_await running;
            } catch (const std::exception& error) {
                escaped = QString::fromStdString(error.what());
            }
        }
        // Only an exception or a missing handle marks the device as not connected; a body that
        // returns false leaves isConnected alone.
        if (!escaped.isNull()) {
            logLine(QStringLiteral("HID: ") + escaped);
            ok = false;
            isConnected.set(false);
            update();
        }
        // Done after failures too, or the caller waiting in enqueue would never resume.
        op.done->addResult(ok);
        op.done->finish();
    }
    hidBusy = false;
}

} // namespace pttkeys
