// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/profile/snapshot_store.h"

#include <QDialog>
#include <functional>
#include <vector>

class QListWidget;

namespace pttkeys {

// "Restore a snapshot…": the kept snapshots, newest first, each named by
// when it was taken and the action it was taken before ("2026-12-18
// 09:31:02 — before a preset"), for the person to choose one.
class SnapshotDialog : public QDialog {
    Q_OBJECT
public:
    SnapshotDialog(const std::vector<SnapshotStore::Snapshot>& snapshots, QWidget* parent);

    // The chosen snapshot's path, or empty when the person cancelled. Tests
    // answer through setAnswerSource, which also sees the list.
    static QString ask(const std::vector<SnapshotStore::Snapshot>& snapshots, QWidget* parent);
    using AnswerSource =
        std::function<QString(const std::vector<SnapshotStore::Snapshot>& snapshots)>;
    // An empty source restores the real dialog.
    static void setAnswerSource(AnswerSource source);

    // One line of the list, in the window's language.
    static QString describe(const SnapshotStore::Snapshot& snapshot);

private:
    QListWidget* list_;
};

} // namespace pttkeys
