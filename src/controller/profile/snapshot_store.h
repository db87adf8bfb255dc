// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/profile/profile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace pttkeys {

// The copies of the device's configuration taken before an action that
// overwrites it (factory reset, preset, profile), kept as profile files in
// the user's data folder so the action can be undone. Only the newest ten
// are kept.
class SnapshotStore {
public:
    static constexpr int kKept = 10;

    // `folder` empty: "snapshots" in the application's data folder.
    explicit SnapshotStore(QString folder = QString());

    const QString& folder() const { return folder_; }
    // Writes the snapshot, named after the time and `reason` (a word such as
    // "factory-reset"), then drops all but the newest ten and what a write
    // that died left behind. The file's path, or empty with `error` set. The
    // file is new and appears whole or not at all: nothing in the folder, a
    // symbolic link included, is ever opened for writing or replaced.
    QString save(const Profile& profile, const QString& reason, QString* error = nullptr);
    // The snapshots' paths, newest first. Newest by the time written inside
    // each; a time later than now came from a clock that was wrong and
    // counts as oldest. Only regular files under the names this store gives
    // that hold a pttkeys profile with that time count; anything else in the
    // folder (a person's own "snapshot-mine.json" included) is left alone.
    QStringList list() const;

    // One kept snapshot: its file, when it was taken and the word of the
    // action it was taken before ("preset", "factory-reset"; empty when the
    // file's name does not say).
    struct Snapshot {
        QString path;
        QDateTime taken;
        QString reason;
    };
    // The snapshots as list() orders them.
    std::vector<Snapshot> snapshots() const;

private:
    QString folder_;
};

} // namespace pttkeys
