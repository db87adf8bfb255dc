// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/profile_file_dialog.h"

#include "controller/translate.h"
#include "ui/dialogs/answer_source.h"

#include <QFileDialog>

namespace pttkeys {

// Maps each purpose to one file chooser and returns the chosen path; an installed answer source is
// asked first and then no chooser opens.
QString ProfileFileDialog::ask(Purpose purpose, const QString& folder, QWidget* parent) {
    if (answerSourceOf<ProfileFileDialog>())
        return answerSourceOf<ProfileFileDialog>()(purpose, folder);
    const QString filter = translated("Profiles (*.json)");
    switch (purpose) {
    case Purpose::exportProfile: {
        QString path =
            QFileDialog::getSaveFileName(parent, translated("Export profile…"),
                                         folder + QStringLiteral("/profile.json"), filter);
        // A name typed without the extension gets one: "voice" becomes "voice.json", while
        // "voice.JSON" stays as it is because the check ignores case. The empty path of a
        // cancelled chooser must stay empty and not turn into ".json".
        if (!path.isEmpty() && !path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
            path += QStringLiteral(".json");
        return path;
    }
    case Purpose::importProfile:
        return QFileDialog::getOpenFileName(parent, translated("Import profile…"), folder, filter);
    case Purpose::restoreSnapshot:
        return QFileDialog::getOpenFileName(parent, translated("Restore a snapshot…"), folder,
                                            filter);
    }
    return {};
}

void ProfileFileDialog::setAnswerSource(AnswerSource source) {
    answerSourceOf<ProfileFileDialog>() = std::move(source);
}

} // namespace pttkeys
