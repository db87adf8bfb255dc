// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/snapshot_store.h"

#include "controller/profile/profile_json.h"
#include "device/files/file_system.h"
#include "device/files/own_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>
#include <optional>

namespace pttkeys {

namespace {
const QString kPrefix = QStringLiteral("snapshot-");
const QString kTakenAt = QStringLiteral("takenAt");

// The names this store gives: "snapshot-20260102-130405-678-00-preset.json".
// Only such names are listed and pruned; a person's own file in the folder
// is never touched. A name with six more characters after it is the
// temporary file a write in progress renames into place.
const QRegularExpression
    kOwnName(QStringLiteral("^snapshot-\\d{8}-\\d{6}-\\d{3}-\\d{2}-[a-z0-9-]*\\.json$"));
const QRegularExpression kOwnTemporaryName(
    QStringLiteral("^snapshot-\\d{8}-\\d{6}-\\d{3}-\\d{2}-[a-z0-9-]*\\.json\\.\\w{6}$"));

// Left behind by a write that died: older than any write still running.
constexpr auto kAbandonedAfter = std::chrono::minutes(10);

struct Entry {
    QString path;
    QDateTime taken;
};

// A regular file (not a link to one) that holds a pttkeys profile with the
// time it was taken, which this store writes into each; nothing for
// anything else. `broken` tells a file that could be read but holds no
// complete snapshot.
std::optional<Entry> snapshotAt(const QString& path, bool* broken = nullptr) {
    const OwnFile::Read read = OwnFile::read(path, 4 * 1024 * 1024);
    const auto* content = std::get_if<QByteArray>(&read);
    if (!content)
        return std::nullopt;
    const QJsonObject root = QJsonDocument::fromJson(*content).object();
    const QDateTime taken =
        QDateTime::fromString(root.value(kTakenAt).toString(), Qt::ISODateWithMs);
    if (root.value(QStringLiteral("format")).toString() != ProfileJson::formatName() ||
        !taken.isValid()) {
        if (broken)
            *broken = true;
        return std::nullopt;
    }
    return Entry{path, taken};
}

// Removes what a write that died left: its temporary file, or (from
// earlier versions, which wrote in place) a snapshot cut short.
void removeAbandoned(const QString& folder) {
    const QDateTime before = QDateTime::currentDateTimeUtc() - kAbandonedAfter;
    const QFileInfoList files = QDir(folder).entryInfoList(
        {kPrefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        if (file.isSymLink() || file.lastModified() > before)
            continue;
        bool broken = false;
        if (kOwnTemporaryName.match(file.fileName()).hasMatch() ||
            (kOwnName.match(file.fileName()).hasMatch() && !snapshotAt(file.filePath(), &broken) &&
             broken))
            QFile::remove(file.filePath());
    }
}
} // namespace

SnapshotStore::SnapshotStore(QString folder) : folder_(std::move(folder)) {
    if (folder_.isEmpty())
        folder_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                  QStringLiteral("/snapshots");
}

std::vector<SnapshotStore::Snapshot> SnapshotStore::snapshots() const {
    const QStringList names = QDir(folder_).entryList({kPrefix + QStringLiteral("*.json")},
                                                      QDir::Files | QDir::System | QDir::Hidden);
    std::vector<Entry> entries;
    for (const QString& name : names)
        if (!kOwnName.match(name).hasMatch())
            continue;
        else if (auto entry = snapshotAt(QDir(folder_).filePath(name)))
            entries.push_back(std::move(*entry));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Newest first; a time in the future sorts behind every real one.
    std::stable_sort(entries.begin(), entries.end(), [&now](const Entry& a, const Entry& b) {
        const bool aFuture = a.taken > now;
        const bool bFuture = b.taken > now;
        if (aFuture != bFuture)
            return bFuture;
        if (a.taken != b.taken)
            return a.taken > b.taken;
        return a.path > b.path;
    });
    std::vector<Snapshot> out;
    for (const Entry& entry : entries) {
        // "snapshot-<date>-<time>-<ms>-<n>-<reason>.json": the reason is what
        // follows the fourth dash after the prefix.
        const QString base = QFileInfo(entry.path).completeBaseName().mid(kPrefix.size());
        out.push_back({entry.path, entry.taken, base.section(QLatin1Char('-'), 4)});
    }
    return out;
}

QStringList SnapshotStore::list() const {
    QStringList paths;
    for (const Snapshot& snapshot : snapshots())
        paths << snapshot.path;
    return paths;
}

QString SnapshotStore::save(const Profile& profile, const QString& reason, QString* error) {
    if (!QDir().mkpath(folder_)) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(folder_);
        return {};
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // Only letters, digits and dashes of the reason reach the file name.
    QString word;
    for (const QChar c : reason)
        if (c.isLetterOrNumber() || c == QLatin1Char('-'))
            word += c.toLower();
    // The time the snapshot was taken travels inside it: names and
    // modification times change when files are copied.
    QJsonObject document = QJsonDocument::fromJson(ProfileJson::write(profile)).object();
    document.insert(kTakenAt, now.toString(Qt::ISODateWithMs));
    const QByteArray content = QJsonDocument(document).toJson(QJsonDocument::Indented);
    // Two snapshots within one millisecond get rising numbers after the time.
    // The file appears whole or not at all: written beside it, then renamed.
    QString path;
    for (int n = 0;; ++n) {
        path = QDir(folder_).filePath(QStringLiteral("%1%2-%3-%4.json")
                                          .arg(kPrefix, stamp)
                                          .arg(n, 2, 10, QLatin1Char('0'))
                                          .arg(word));
        // Taken: the next number.
        if (filesystem::nodeKind(path) != filesystem::NodeKind::missing && n < 99)
            continue;
        const auto failure = OwnFile::writeNew(path, content);
        if (!failure)
            break;
        if (error)
            *error = *failure;
        return {};
    }
    removeAbandoned(folder_);
    // The one just written always stays; the oldest of the others go.
    QStringList others = list();
    others.removeAll(path);
    for (qsizetype i = kKept - 1; i < others.size(); ++i)
        QFile::remove(others[i]);
    return path;
}

} // namespace pttkeys
