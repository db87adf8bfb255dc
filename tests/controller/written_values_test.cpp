// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/model/written_values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pttkeys;

namespace {

// Addresses with the same digits, told apart by their letters only, A to F
// in every place, in capitals and in small letters.
const char* const kAddresses[] = {
    "0A:1B:2C:3D:4E:5F", "0F:1E:2D:3C:4B:5A", "0B:1A:2C:3D:4E:5F",
    "0A:1B:2C:3D:4E:5E", "0C:1D:2E:3F:4A:5B", "0D:1C:2F:3E:4B:5A",
};

} // namespace

// Each device keeps its own values across restarts, however alike their
// addresses are.
TEST(WrittenValues, DevicesWhoseAddressesDifferOnlyInLettersKeepTheirOwnValues) {
    QTemporaryDir folder;
    {
        WrittenValues session;
        session.setFolder(folder.path());
        std::int64_t interval = 100;
        for (const char* address : kAddresses) {
            session.forgetDevice();
            session.setDeviceAddress(QString::fromLatin1(address));
            session.rememberLoopInterval(1, ++interval);
            session.rememberStatusColors({std::uint32_t(interval), 2, 3, 4});
        }
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(),
              static_cast<qsizetype>(std::size(kAddresses)));
    std::int64_t interval = 100;
    for (const char* address : kAddresses) {
        SCOPED_TRACE(address);
        ++interval;
        // A new run, and the address as the device may spell it.
        for (const QString& spelt :
             {QString::fromLatin1(address), QString::fromLatin1(address).toLower()}) {
            WrittenValues restarted;
            restarted.setFolder(folder.path());
            restarted.setDeviceAddress(spelt);
            EXPECT_EQ(restarted.loop(1).interval, interval);
            ASSERT_TRUE(restarted.statusColors().has_value());
            EXPECT_EQ(restarted.statusColors()->btRgb, std::uint32_t(interval));
        }
    }
}

// A link or FIFO where a device's file goes is neither followed nor replaced:
// the values last for the session, and the reason is told once.
TEST(WrittenValues, AFileThatIsNoRegularFileIsLeftAloneAndTold) {
    QTemporaryDir folder;
    const QString address = QStringLiteral("AA:BB:CC:DD:EE:FF");
    const QString path = folder.filePath(QStringLiteral("AABBCCDDEEFF.json"));
    const QString target = folder.filePath(QStringLiteral("target"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"buttons\": {\"1\": {\"loopInterval\": 5}}}");
    file.close();
    ASSERT_TRUE(QFile::link(target, path));
    WrittenValues values;
    values.setFolder(folder.path());
    QStringList warnings;
    QObject::connect(&values, &WrittenValues::warning,
                     [&warnings](const QString& text) { warnings << text; });
    values.setDeviceAddress(address);
    EXPECT_FALSE(values.loop(1).interval.has_value()) << "the link was followed";
    values.rememberLoopInterval(1, 700);
    values.rememberLoopCount(1, 3);
    EXPECT_EQ(values.loop(1).interval, 700);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    QFile after(target);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), "{\"buttons\": {\"1\": {\"loopInterval\": 5}}}");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("symbolic link")))
        << warnings.front().toStdString();
}
