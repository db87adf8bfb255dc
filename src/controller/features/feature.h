// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/features/feature_host.h"
#include "controller/model/layered.h"
#include "controller/observable.h"
#include "protocol/frame.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace pttkeys {

// One subsystem's state and device operations, next to the screen state its
// host keeps. A feature tells its own panel about changes through
// `changed`, so a read refreshes that panel and nothing else.
class Feature : public QObject {
    Q_OBJECT
public:
    // Owned by `parent` (the controller that also implements the host).
    Feature(FeatureHost& host, QObject* parent);

    // What its tab shows of the current button, read again after the button
    // or the tab changed. Queues its reads one after another.
    virtual QCoro::Task<void> readForButton();
    // What its tab shows of the whole device, queued (not awaited) when its
    // tab is chosen.
    virtual void readWhenShown() {}

    // The person's edits that have not reached the device. A per-button
    // feature answers for `button`; a device-wide one ignores it.
    virtual bool hasEdits(int button) const;
    virtual bool perButton() const { return true; }
    // Whether every edit of `button` already went out to the device, which
    // works with it but has not stored it: only a store to flash is missing.
    virtual bool editsAppliedNotStored(int /*button*/) const { return false; }
    // Drops the edits of `button` (all of them, for a device-wide feature):
    // the screen shows what the device holds again.
    virtual void discardEdits(int button);
    // Writes the edits of `button` the way the tab's save does, store to
    // flash and read-back included. True when there was nothing to write or
    // all went out and the device reports what was written.
    virtual QCoro::Task<bool> saveEdits(int button);
    // The frames of that save without its store: what they wrote, and how
    // to mark the edits saved once a store went out. Nothing when a frame
    // did not go out. Several of them can share one store (Save all).
    virtual QCoro::Task<std::optional<WrittenEdits>> writeEdits(int button);
    // Whether this feature's saves end with the store to flash. The values
    // the device keeps as they are written (the Device tab's) and the older
    // devices' download do not.
    virtual bool storesToFlash() const { return true; }

    // The way to the device, for a screen that tells how an operation went.
    const DeviceLink& deviceLink() const { return link_; }

signals:
    void changed();
    // An edit was made, saved or dropped somewhere in this feature.
    void editsChanged();

protected:
    // Several changes told as one: while a batch lives, changes of this
    // feature's values wait, and the outermost batch tells `changed` once as
    // it ends, if anything changed.
    class Batch {
    public:
        explicit Batch(Feature& feature) : feature_(feature) { ++feature_.batches_; }
        ~Batch() { feature_.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Feature& feature_;
    };

    // A real change of `value` tells `changed` (once per batch).
    template <typename T> void tellChangesOf(Observable<T>& value) {
        value.watch([this](const T&) { noteChange(); });
    }
    // A change of state that is not an observable value, told the same way.
    void noteChange();

    // A plain read: `parse` decodes the reply into an optional value (and
    // logs what it must about a reply it refuses); `store` keeps a decoded
    // value, inside one batch. A refused reply changes nothing. The result
    // says whether a good reply came back.
    template <typename Parse, typename Store>
    QCoro::Task<bool> readInto(protocol::Request request, QString tag, Parse parse, Store store) {
        return readReply(std::move(request), std::move(tag),
                         [this, parse = std::move(parse),
                          store = std::move(store)](const protocol::Bytes& reply) {
                             auto value = parse(reply);
                             if (!value)
                                 return false;
                             const Batch batch(*this);
                             store(std::move(*value));
                             return true;
                         });
    }

    // A write of its own: once `sending` went out, an edit of `value` in
    // `layer` has reached the device; editsReachedDevice() follows.
    template <typename T>
    QCoro::Task<bool> ownWrite(QCoro::Task<bool> sending, Layered<T>& layer, T value) {
        const bool sent = co_await sending;
        if (sent) {
            layer.saved(value);
            editsReachedDevice();
        }
        co_return sent;
    }
    // What the screen shows of the edits follows a write of its own.
    virtual void editsReachedDevice() {}
    // A save's end: once `writing` went out, the store and the read-back,
    // then the edits marked saved. Edits the device did not take stay.
    QCoro::Task<bool> storeAndMarkSaved(QCoro::Task<std::optional<WrittenEdits>> writing);

    int currentButton() const { return host_.editedButton()(); }
    int keyCount() const { return host_.buttonCount(); }
    int macroLen() const { return host_.macroSlots(); }

    FeatureHost& host_;
    DeviceLink& link_;

private:
    void endBatch();
    QCoro::Task<bool> readReply(protocol::Request request, QString tag,
                                std::function<bool(const protocol::Bytes&)> apply);

    int batches_ = 0;
    bool changedInBatch_ = false;
};

} // namespace pttkeys
