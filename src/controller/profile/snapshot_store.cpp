// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/snapshot_store.h"

#include "controller/profile/profile_json.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace pttkeys {

namespace {
const QString kPrefix = QStringLiteral("snapshot-");
} // namespace

SnapshotStore::SnapshotStore(QString folder) : folder_(std::move(folder)) {
    if (folder_.isEmpty())
        folder_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                  QStringLiteral("/snapshots");
}

QStringList SnapshotStore::list() const {
    // The names start with the time, so name order is time order.
    const QStringList names =
        QDir(folder_).entryList({kPrefix + QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    QStringList paths;
    for (auto it = names.crbegin(); it != names.crend(); ++it)
        paths << QDir(folder_).filePath(*it);
    return paths;
}

QString SnapshotStore::save(const Profile& profile, const QString& reason, QString* error) {
    if (!QDir().mkpath(folder_)) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(folder_);
        return {};
    }
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // Only letters, digits and dashes of the reason reach the file name.
    QString word;
    for (const QChar c : reason)
        if (c.isLetterOrNumber() || c == QLatin1Char('-'))
            word += c.toLower();
    // Two snapshots within one millisecond get rising numbers after the
    // time, so the name order stays the order they were taken in.
    QString path;
    for (int n = 0; path.isEmpty() || QFileInfo::exists(path); ++n)
        path = QDir(folder_).filePath(QStringLiteral("%1%2-%3-%4.json")
                                          .arg(kPrefix, stamp)
                                          .arg(n, 2, 10, QLatin1Char('0'))
                                          .arg(word));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(ProfileJson::write(profile)) < 0 ||
        !file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return {};
    }
    const QStringList all = list();
    for (qsizetype i = kKept; i < all.size(); ++i)
        QFile::remove(all[i]);
    return path;
}

} // namespace pttkeys
