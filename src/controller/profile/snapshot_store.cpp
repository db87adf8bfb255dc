// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/snapshot_store.h"

#include "controller/profile/bounded_file_read.h"
#include "controller/profile/profile_json.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace pttkeys {

namespace {
const QString kPrefix = QStringLiteral("snapshot-");
const QString kTakenAt = QStringLiteral("takenAt");

// Writes a new file that did not exist before: O_EXCL refuses anything at
// the path, a dangling symbolic link included, so the bytes cannot land
// outside the folder. 0, or the errno of the failure; a partial file is
// removed.
int writeNewFile(const QString& path, const QByteArray& content) {
    const QByteArray name = QFile::encodeName(path);
    const int fd =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    qsizetype done = 0;
    int failure = 0;
    while (done < content.size() && failure == 0) {
        const ssize_t n = ::write(fd, content.constData() + done,
                                  static_cast<std::size_t>(content.size() - done));
        if (n < 0 && errno != EINTR)
            failure = errno;
        else if (n > 0)
            done += n;
    }
    if (failure == 0 && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure != 0)
        ::unlink(name.constData());
    return failure;
}

struct Entry {
    QString path;
    QDateTime taken;
};

// A regular file (not a link to one) that holds a pttkeys profile, and when
// it was taken; nothing for anything else.
std::optional<Entry> snapshotAt(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const BoundedFileRead::Result read = BoundedFileRead::read(path, 4 * 1024 * 1024);
    const auto* content = std::get_if<QByteArray>(&read);
    if (!content)
        return std::nullopt;
    const QJsonObject root = QJsonDocument::fromJson(*content).object();
    if (root.value(QStringLiteral("format")).toString() != ProfileJson::formatName())
        return std::nullopt;
    QDateTime taken = QDateTime::fromString(root.value(kTakenAt).toString(), Qt::ISODateWithMs);
    if (!taken.isValid())
        taken = QFileInfo(path).lastModified();
    return Entry{path, taken};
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
        if (auto entry = snapshotAt(QDir(folder_).filePath(name)))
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
    QString path;
    for (int n = 0;; ++n) {
        path = QDir(folder_).filePath(QStringLiteral("%1%2-%3-%4.json")
                                          .arg(kPrefix, stamp)
                                          .arg(n, 2, 10, QLatin1Char('0'))
                                          .arg(word));
        const int failure = writeNewFile(path, content);
        if (failure == 0)
            break;
        // Taken: the next number. Anything else is an error.
        if (failure != EEXIST || n >= 99) {
            if (error)
                *error = QStringLiteral("cannot write %1: %2")
                             .arg(path, QString::fromLocal8Bit(std::strerror(failure)));
            return {};
        }
    }
    // The one just written always stays; the oldest of the others go.
    QStringList others = list();
    others.removeAll(path);
    for (qsizetype i = kKept - 1; i < others.size(); ++i)
        QFile::remove(others[i]);
    return path;
}

} // namespace pttkeys
