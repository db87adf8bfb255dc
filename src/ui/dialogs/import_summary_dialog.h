// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/profile/profile_changes.h"

#include <QDialog>
#include <functional>
#include <vector>

namespace pttkeys {

// The question before a profile or a snapshot is written over the device:
// every setting it changes, per button, old → new, and that a snapshot of
// the present settings is kept. "Cancel", the default, writes nothing.
class ImportSummaryDialog : public QDialog {
    Q_OBJECT
public:
    // `source`: the file's name, as the person chose it.
    ImportSummaryDialog(const QString& source, const std::vector<ProfileChange>& changes,
                        QWidget* parent);

    // True only when the person confirmed. Tests answer through
    // setAnswerSource, which also sees the changes.
    static bool ask(const QString& source, const std::vector<ProfileChange>& changes,
                    QWidget* parent);
    using AnswerSource =
        std::function<bool(const QString& source, const std::vector<ProfileChange>& changes)>;
    // An empty source restores the real dialog.
    static void setAnswerSource(AnswerSource source);

    // "Key 2, Work Mode: Mode 1: … → Mode 3: …", the arrow pointing the way
    // the window reads.
    static QString describe(const ProfileChange& change);
};

} // namespace pttkeys
