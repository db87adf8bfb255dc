// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/files/own_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace pttkeys;

namespace {

const QByteArray kOld = "{\"old\": true}\n";
const QByteArray kNew = QByteArray("{\"new\": \"") + QByteArray(200, 'x') + "\"}\n";

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void plant(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Makes every write past `bytes` fail with "File too large" while it lives,
// as a full disk fails a write in the middle of a file.
struct FileSizeLimit {
    rlimit before{};
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before); }
};

// The folder and what stands at `path` in it for one case.
struct Place {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("kept.json"));
    QString elsewhere = dir.filePath(QStringLiteral("elsewhere.json"));
    int fifoEnd = -1;
    ~Place() {
        if (fifoEnd >= 0)
            ::close(fifoEnd);
    }
};

} // namespace

// Whatever stands where a kept file goes, a failed or refused write leaves it
// exactly as it was and says why; nothing waits on a FIFO (its far end is
// held open here with bytes in it, so a read or write that went through
// would return, not hang, and show in what the FIFO holds).
TEST(OwnFile, AFailedOrRefusedWriteLeavesWhatIsThere) {
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* name;
        std::function<void(Place&)> prepare;
        const char* reason;
        std::function<void(Place&)> check;
    };
    const auto oldFileKept = [](Place& p) { EXPECT_EQ(contentOf(p.path), kOld); };
    const Case cases[] = {
        {"full disk", [](Place& p) { plant(p.path, kOld); }, "File too large", oldFileKept},
        {"symbolic link to a file",
         [](Place& p) {
             plant(p.elsewhere, kOld);
             ASSERT_TRUE(QFile::link(p.elsewhere, p.path));
         },
         "symbolic link",
         [](Place& p) {
             EXPECT_TRUE(QFileInfo(p.path).isSymLink());
             EXPECT_EQ(contentOf(p.elsewhere), kOld);
         }},
        {"dangling symbolic link", [](Place& p) { ASSERT_TRUE(QFile::link(p.elsewhere, p.path)); },
         "symbolic link",
         [](Place& p) {
             EXPECT_TRUE(QFileInfo(p.path).isSymLink());
             EXPECT_FALSE(QFileInfo::exists(p.elsewhere));
         }},
        {"FIFO",
         [](Place& p) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(p.path).constData(), 0600), 0);
             p.fifoEnd = ::open(QFile::encodeName(p.path).constData(), O_RDWR | O_NONBLOCK);
             ASSERT_GE(p.fifoEnd, 0);
             ASSERT_EQ(::write(p.fifoEnd, "abc", 3), 3);
         },
         "FIFO",
         [](Place& p) {
             char buffer[16];
             EXPECT_EQ(::read(p.fifoEnd, buffer, sizeof buffer), 3) << "nothing read or added";
         }},
        {"folder", [](Place& p) { ASSERT_TRUE(QDir().mkpath(p.path)); }, "folder",
         [](Place& p) { EXPECT_TRUE(QFileInfo(p.path).isDir()); }},
        {"device node",
         [](Place& p) {
             ASSERT_EQ(
                 ::mknod(QFile::encodeName(p.path).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
         },
         "device node",
         [](Place& p) {
             struct stat status {};
             ASSERT_EQ(::lstat(QFile::encodeName(p.path).constData(), &status), 0);
             EXPECT_TRUE(S_ISCHR(status.st_mode));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only root makes a device node.
        if (std::string_view(c.name) == "device node" && !root)
            continue;
        Place place;
        c.prepare(place);
        const bool full = std::string_view(c.name) == "full disk";
        std::optional<QString> failure;
        {
            std::optional<FileSizeLimit> limit;
            if (full)
                limit.emplace(16);
            failure = OwnFile::write(place.path, kNew);
        }
        ASSERT_TRUE(failure.has_value());
        EXPECT_TRUE(failure->contains(place.path)) << failure->toStdString();
        EXPECT_TRUE(failure->contains(QLatin1String(c.reason))) << failure->toStdString();
        c.check(place);
        if (!full) {
            EXPECT_FALSE(std::holds_alternative<QByteArray>(OwnFile::read(place.path, 1024)))
                << "only a regular file is read";
        }
        // Nothing but what was planted is left in the folder.
        const QStringList left =
            QDir(place.dir.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        EXPECT_LE(left.size(), 2) << left.join(QLatin1Char(' ')).toStdString();
    }
}

// A read-only folder (which root writes all the same): the old file stays.
TEST(OwnFile, AReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    Place place;
    plant(place.path, kOld);
    ASSERT_TRUE(
        QFile::setPermissions(place.dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto failure = OwnFile::write(place.path, kNew);
    QFile::setPermissions(place.dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(contentOf(place.path), kOld);
}

// A file that already holds the content is not written at all: a read-only
// command leaves it alone even on a full disk.
TEST(OwnFile, UnchangedContentIsNotWritten) {
    Place place;
    plant(place.path, kNew);
    const QDateTime long_ago = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), QTimeZone::utc());
    {
        QFile file(place.path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(long_ago, QFileDevice::FileModificationTime));
    }
    {
        FileSizeLimit full(0);
        EXPECT_EQ(OwnFile::write(place.path, kNew), std::nullopt);
    }
    EXPECT_EQ(QFileInfo(place.path).lastModified(), long_ago);
    // A change is written, whole.
    EXPECT_EQ(OwnFile::write(place.path, kOld), std::nullopt);
    EXPECT_EQ(contentOf(place.path), kOld);
}

// Reading: a missing file, one too large, and one that is fine.
TEST(OwnFile, ReadsOnlyARegularFileWithinItsLimit) {
    Place place;
    EXPECT_TRUE(std::holds_alternative<OwnFile::Missing>(OwnFile::read(place.path, 1024)));
    plant(place.path, kNew);
    const OwnFile::Read tooLarge = OwnFile::read(place.path, kNew.size() - 1);
    ASSERT_TRUE(std::holds_alternative<QString>(tooLarge));
    EXPECT_TRUE(std::get<QString>(tooLarge).contains(QStringLiteral("larger")));
    const OwnFile::Read whole = OwnFile::read(place.path, kNew.size());
    ASSERT_TRUE(std::holds_alternative<QByteArray>(whole));
    EXPECT_EQ(std::get<QByteArray>(whole), kNew);
}

// A file that must be new is never written over, and one that fails to
// write leaves no file behind.
TEST(OwnFile, ANewFileIsNewOrNothing) {
    Place place;
    plant(place.path, kOld);
    const auto taken = OwnFile::writeNew(place.path, kNew);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(contentOf(place.path), kOld);
    const QString fresh = place.dir.filePath(QStringLiteral("fresh.json"));
    {
        FileSizeLimit full(16);
        EXPECT_TRUE(OwnFile::writeNew(fresh, kNew).has_value());
    }
    EXPECT_EQ(QDir(place.dir.path()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(OwnFile::writeNew(fresh, kNew), std::nullopt);
    EXPECT_EQ(contentOf(fresh), kNew);
}
