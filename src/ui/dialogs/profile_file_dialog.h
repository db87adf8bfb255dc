// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace pttkeys {

// The file choosers of the profile entries: where to export a profile, which
// one to import, which snapshot to restore. Tests answer them through
// setAnswerSource instead of a real dialog.
class ProfileFileDialog {
public:
    enum class Purpose { exportProfile, importProfile, restoreSnapshot };

    // The chosen path, or empty when the person cancelled. `folder` is where
    // the chooser opens.
    static QString ask(Purpose purpose, const QString& folder, QWidget* parent);

    using AnswerSource = std::function<QString(Purpose purpose, const QString& folder)>;
    // An empty source restores the real dialogs.
    static void setAnswerSource(AnswerSource source);
};

} // namespace pttkeys
