// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/profile/profile_transfer.h"
#include "controller/profile/snapshot_store.h"

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <variant>

namespace pttkeys {

// Takes a copy of the device's configuration before an action that
// overwrites it, so the action can be undone: the copy goes to the snapshot
// store, and restoring applies it like any profile.
class SafetyNet : public QObject {
    Q_OBJECT
public:
    // `refreshScreen`: after an apply wrote the buttons, read again what the
    // visible tab shows (the window; the command line shows none).
    SafetyNet(HomeController& home, SnapshotStore store = SnapshotStore(),
              bool refreshScreen = false, QObject* parent = nullptr);

    using Action = std::function<QCoro::Task<bool>()>;
    // Takes a snapshot, then runs `action`. When no snapshot could be made of
    // a device that has one, the person is asked first (see
    // setNoSnapshotQuestion) and a "no" runs nothing. When the action
    // succeeded and the snapshot was taken, offers to undo it with
    // `doneText`, the action's own success message. The action's result.
    QCoro::Task<bool> runUndoable(QString reason, Action action, QString doneText);
    // The same with the device's configuration already read (`current`, a
    // dump taken just before, such as the one an import showed its changes
    // against): it is kept as the snapshot instead of reading it again.
    QCoro::Task<bool> runUndoableFrom(Profile current, QString reason, Action action,
                                      QString doneText);
    // Puts a snapshot back on the device and toasts the outcome.
    QCoro::Task<bool> undo(QString snapshotPath);

    // Asked, with the translated reason, whether an action may overwrite the
    // device although no snapshot of it could be made ("No backup could be
    // made: …. Go on?"). True goes on. Without a question the action goes on.
    using NoSnapshotQuestion = std::function<bool(const QString& why)>;
    void setNoSnapshotQuestion(NoSnapshotQuestion question) { question_ = std::move(question); }

    // Dumps the device into a new snapshot named after `reason`. The file's
    // path, or empty with the reason in `failure` (no multi-button device,
    // no reply, the file could not be written).
    QCoro::Task<QString> takeSnapshot(QString reason, QString& failure);
    // Applies a snapshot (or any profile file) to the device.
    QCoro::Task<ProfileTransfer::ApplyResult> restore(QString path);

    ProfileTransfer& transfer() { return transfer_; }
    SnapshotStore& store() { return store_; }
    // Dump and apply for the window: the screen follows the device after.
    QCoro::Task<ProfileTransfer::DumpResult> dump();
    QCoro::Task<ProfileTransfer::ApplyResult> apply(Profile profile);
    // The toast after an undo that applied `profile`: what came back,
    // including whether the values the device cannot report did.
    static QString undoneText(const Profile& profile);

signals:
    // A snapshot is being taken before an action, and it is done.
    void snapshotStarted();
    void snapshotEnded();
    // An action can be undone by applying the snapshot at `snapshotPath`.
    void undoOffered(const QString& doneText, const QString& snapshotPath);

private:
    void refreshScreen();
    // Runs `action` once the snapshot at `path` is taken (empty: none could
    // be), then offers to undo it.
    // Writes `profile` as a snapshot; its path, or empty with `failure` set.
    QString keep(const Profile& profile, const QString& reason, QString& failure);
    QCoro::Task<bool> runAfterSnapshot(QString path, QString reason, Action action,
                                       QString doneText);

    HomeController& home_;
    bool refreshScreen_;
    ProfileTransfer transfer_;
    SnapshotStore store_;
    NoSnapshotQuestion question_;
    // Why the last takeSnapshot made none, in the window's language.
    QString shownFailure_;
};

// A profile file read and checked; the error names the file and the field.
std::variant<Profile, ProfileError> readProfileFile(const QString& path);

} // namespace pttkeys
