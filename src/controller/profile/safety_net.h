#pragma once

#include "controller/profile/profile_transfer.h"
#include "controller/profile/snapshot_store.h"

#include <QCoroTask>
#include <QObject>
#include <variant>

namespace pttkeys {

// Takes a copy of the device's configuration before an action that
// overwrites it, so the action can be undone: the copy goes to the snapshot
// store, and restoring applies it like any profile.
class SafetyNet : public QObject {
    Q_OBJECT
public:
    SafetyNet(HomeController& home, SnapshotStore store = SnapshotStore(),
              QObject* parent = nullptr);

    // Dumps the device into a new snapshot named after `reason`. The file's
    // path, or empty with the reason in `failure` (no multi-button device,
    // no reply, the file could not be written).
    QCoro::Task<QString> takeSnapshot(QString reason, QString& failure);
    // Applies a snapshot (or any profile file) to the device.
    QCoro::Task<ProfileTransfer::ApplyResult> restore(QString path);

    ProfileTransfer& transfer() { return transfer_; }
    SnapshotStore& store() { return store_; }

private:
    ProfileTransfer transfer_;
    SnapshotStore store_;
};

// A profile file read and checked; the error names the file and the field.
std::variant<Profile, ProfileError> readProfileFile(const QString& path);

} // namespace pttkeys
