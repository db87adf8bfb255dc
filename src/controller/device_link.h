// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/device_lock.h"
#include "controller/timing.h"
#include "device/hid_backend.h"
#include "device/hid_device.h"
#include "protocol/frame.h"

#include <QCoroTask>
#include <QObject>
#include <QPromise>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace pttkeys {

class DeviceTrace;
class HidIoThread;

// A queued device operation's body: it gets the handle current when its turn
// comes and says whether its exchange succeeded.
//
// Coroutine rules in this code base (g++ 12 miscompiles the alternatives):
// never put a lambda, std::function, container or string temporary inside a
// co_await expression -- bind the task first (`auto op = runHidOp(...);
// co_return co_await op;`); a body never awaits another queued operation (the
// queue runs one body at a time), it starts follow-ups with startDetached().
using HidBody = std::function<QCoro::Task<bool>(HidDevice&)>;

// What a read does with its reply, inside the operation: decode, store,
// signal, and say whether the reply was good. A plain function, so it cannot
// await anything, least of all the queue.
using ReplyHandler = std::function<bool(const protocol::Bytes&)>;

// A read made with DeviceLink::read, as its parts: reads waiting one after
// another can then share one job on the I/O thread.
struct _PlainRead {
    protocol::Request request;
    QString tag;
    ReplyHandler apply;
    QString announce;
};

// One pending device operation.
struct _HidOp {
    std::function<QCoro::Task<bool>(HidDevice*)> body;
    bool needsDevice = true;
    std::shared_ptr<QPromise<bool>> done;
    // Set for a plain read; `body` does the same on its own.
    std::shared_ptr<const _PlainRead> plain;
};

// The way to the device: the handle, the one I/O thread on which every
// blocking HID call runs, and the queue through which every exchange passes,
// one at a time, in the order asked for. Lives on the UI thread.
class DeviceLink : public QObject {
    Q_OBJECT
public:
    DeviceLink(HidBackend& backend, const Timing& timing, QObject* parent = nullptr);
    ~DeviceLink() override;

    // ---- the two shapes most operations take --------------------------------
    // Opens, writes the request as often as it is sent, logs a failure as
    // "<tag>: <error>". `onSent` runs inside the operation once the frames
    // are out. True when every frame went out.
    QCoro::Task<bool> send(protocol::Request request, QString tag,
                           std::function<void()> onSent = {});
    // Opens, logs `announce` (when given), writes the request and reads its
    // reply as one job on the I/O thread, then hands the reply to `apply`
    // inside the operation. A failed exchange is logged as "<tag>: <error>"
    // and `apply` does not run. The result is `apply`'s.
    QCoro::Task<bool> read(protocol::Request request, QString tag, ReplyHandler apply,
                           QString announce = {});

    // ---- for the few bodies that need more -----------------------------------
    // Queues a body and completes when it has run; the result says whether it
    // succeeded. Nothing the body throws reaches the caller.
    QCoro::Task<bool> runHidOp(HidBody body);
    // Queues a step that may run without a handle (the scan's listing,
    // replacing and closing); same guarantees as runHidOp.
    QCoro::Task<bool> runExclusive(std::function<QCoro::Task<bool>()> step);
    // Inside a body: the request's exchange on `device`, failures logged as
    // "<tag>: <error>". Nothing when it failed.
    static QCoro::Task<std::optional<protocol::Bytes>>
    exchangeIn(HidDevice& device, protocol::Request request, QString tag);

    // ---- the handle (inside queued steps only) --------------------------------
    // Opens the handle if it is closed; tells openFailed() and returns false
    // when that fails. True when there is no handle.
    QCoro::Task<bool> openHidDevice();
    // Closes the handle (only when open, unless `mustBeOpen`), putting the
    // error text into `failure` when that fails.
    QCoro::Task<bool> closeHandle(bool mustBeOpen, QString& failure);
    // Lists the matching interfaces on the I/O thread.
    QCoro::Task<std::vector<HidInterfaceInfo>> enumerate(std::uint16_t vendorId,
                                                         std::uint16_t productId);
    void replaceDevice(const HidInterfaceInfo& chosen);
    void clearDevice();
    const HidDevice* hidDevice() const { return hidDevice_.get(); }
    // The node of the chosen interface when the last open failed because
    // this user may not open it; empty otherwise.
    const QString& deniedNode() const { return deniedNode_; }
    // Who holds the device when the last open failed because another
    // program has it ("pttkeys-cli (pid 1234)"); empty otherwise.
    const QString& busyWith() const { return busyWith_; }
    // The last awaited reply did not come in time: the device is there but
    // does not answer. The next whole reply, or a scan that finds the
    // device again, ends it.
    bool notResponding() const { return notResponding_; }

    // Every frame written, reply read and diagnostic line, for the device log.
    DeviceTrace& trace() { return *trace_; }

    // Starts the waiting operations now instead of on the event loop's next
    // turn. For an action that has asked for all it reads and still has slow
    // work of its own to do (laying out and painting a new tab): the device
    // answers meanwhile.
    void startNow();

    // No operation queued or running, and every result handed to its caller.
    bool isIdle() const { return !hidBusy && hidQueue.empty() && awaitingResults_ == 0; }
    const Timing& timing() const { return timing_; }
    // Stops the I/O thread and closes the handle at once (program end).
    void shutdown();

signals:
    // The handle could not be opened ("Opening device failed!"); deniedNode()
    // says whether for lack of permission.
    void openFailed();
    // deniedNode() changed.
    void permissionChanged();
    // notResponding() changed.
    void respondingChanged();
    // busyWith() changed.
    void busyChanged();
    // Something escaped an operation, or no handle was there for it; already
    // logged as "HID: ...". The device is to be shown as not connected.
    void operationFailed();

private:
    QCoro::Task<bool> enqueue(_HidOp op);
    QCoro::Task<void> _processHidQueue();
    // Runs `op` and the plain reads waiting right behind it as one job on
    // the I/O thread; reads after a failed exchange go back to the queue.
    QCoro::Task<void> runPlainReads(HidDevice& device, _HidOp op);
    // Settles an operation: logs and reports what escaped it, if anything.
    void finish(_HidOp& op, bool ok, const QString& escaped);
    void setDeniedNode(const QString& node);
    void setBusyWith(const QString& holder);
    void setNotResponding(bool silent);

    HidBackend& backend_;
    Timing timing_;
    // Kept out of this header because QtConcurrent is heavy to compile.
    std::unique_ptr<HidIoThread> io_;
    std::unique_ptr<HidDevice> hidDevice_;
    DeviceTrace* trace_;
    QString deniedNode_;
    // Held while the handle is open, so no other program opens the device.
    DeviceLock lock_;
    QString busyWith_;
    bool notResponding_ = false;
    std::deque<_HidOp> hidQueue;
    bool hidBusy = false;
    bool startScheduled_ = false;
    int awaitingResults_ = 0;
};

// What a save's toast says instead of its success when its frames went out
// while the device was not answering: nothing confirms they were taken.
inline constexpr char kSentWithoutAnswer[] = "Sent, but the device did not answer!";

// Lets a started operation run on without anyone awaiting it.
template <typename T> void startDetached(QCoro::Task<T>&& task) {
    [[maybe_unused]] QCoro::Task<T> detached = std::move(task);
}

} // namespace pttkeys
