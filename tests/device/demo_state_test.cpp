// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/demo_backend.h"
#include "device/demo_state.h"
#include "emulator/legacy_device.h"
#include "emulator/multi_button_device.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace pttkeys;

namespace {

// Every kind of value at its edge, in both copies, so a field that is not
// saved or read back shows up.
emulator::MultiButtonSettings edgeSettings(emulator::MultiButtonSettings s, std::uint8_t salt) {
    s.blePower = 255;
    s.bleName = std::string("Caf\xE9 ") + char('A' + salt);
    s.autoShutdownSeconds = 65535;
    s.language = 1;
    s.statusColours[3] = {0, 0x80, salt};
    emulator::ButtonState& last = s.buttons.back();
    last.keyMode = 255;
    last.loopInterval = 4294967295u;
    last.loopCount = 0;
    last.macroSlots.back() = {7, 4294967295u, 0, {1, 2, 3, 4, 5, 6, 7, salt}};
    last.lighting = {8, {0xFF, 0, salt}, 0, 65535};
    return s;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The name the demo device in `backend` reports.
std::string nameIn(const std::unique_ptr<EmulatedHidBackend>& backend) {
    auto handle = backend->open(backend->enumerate(0x7273, 0x8378)[2].path);
    const std::vector<std::uint8_t> read{4, 0x72, 0x73, 0xBB, 0x20};
    EXPECT_EQ(handle->write(read), int(read.size()));
    std::vector<std::uint8_t> reply(64);
    EXPECT_EQ(handle->read(reply, std::chrono::seconds(2)), 64);
    return std::string(reply.begin() + 6, std::find(reply.begin() + 6, reply.end(), 0));
}

} // namespace

TEST(DemoState, MultiButtonDeviceComesBackAsItWasLeft) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo-multi.json"));
    emulator::MultiButtonDevice before;
    before.setWorking(edgeSettings(before.working(), 1));
    before.setFlash(edgeSettings(before.flash(), 2));
    QString reason;
    ASSERT_TRUE(DemoState::save(path, before, reason)) << reason.toStdString();

    emulator::MultiButtonDevice after;
    ASSERT_TRUE(DemoState::load(path, after, reason)) << reason.toStdString();
    const auto same = [](const emulator::MultiButtonSettings& a,
                         const emulator::MultiButtonSettings& b) {
        EXPECT_EQ(a.blePower, b.blePower);
        EXPECT_EQ(a.bleName, b.bleName);
        EXPECT_EQ(a.autoShutdownSeconds, b.autoShutdownSeconds);
        EXPECT_EQ(a.language, b.language);
        EXPECT_EQ(a.statusColours, b.statusColours);
        ASSERT_EQ(a.buttons.size(), b.buttons.size());
        for (std::size_t i = 0; i < a.buttons.size(); ++i) {
            EXPECT_EQ(a.buttons[i].keyMode, b.buttons[i].keyMode);
            EXPECT_EQ(a.buttons[i].loopInterval, b.buttons[i].loopInterval);
            EXPECT_EQ(a.buttons[i].loopCount, b.buttons[i].loopCount);
            EXPECT_EQ(a.buttons[i].macroSlots, b.buttons[i].macroSlots);
            EXPECT_EQ(a.buttons[i].lighting, b.buttons[i].lighting);
        }
    };
    same(after.working(), before.working());
    same(after.flash(), before.flash());
}

// Most reports the demo device takes are reads: an unchanged state is not
// written again, a changed one is.
// Most reports are reads: a file that holds the state already is not
// written again (its time stays), a changed state is.
TEST(DemoState, AnUnchangedStateIsNotWrittenAgain) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo-multi.json"));
    emulator::MultiButtonDevice device;
    QString reason;
    ASSERT_TRUE(DemoState::save(path, device, reason)) << reason.toStdString();
    const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6), QTimeZone::utc());
    const auto setTime = [&path, &longAgo] {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    };
    setTime();
    ASSERT_TRUE(DemoState::save(path, device, reason));
    EXPECT_EQ(QFileInfo(path).lastModified(), longAgo);
    device.setWorking(edgeSettings(device.working(), 1));
    ASSERT_TRUE(DemoState::save(path, device, reason));
    EXPECT_NE(QFileInfo(path).lastModified(), longAgo);
}

TEST(DemoState, LegacyDeviceComesBackAsItWasLeft) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo-legacy.json"));
    emulator::LegacyDevice before;
    emulator::LegacyAssignment a;
    a.workMode = 3;
    a.dataType = 4;
    a.data.assign(56, 0);
    a.data[0] = 'h';
    a.data[55] = 0xFF;
    before.setAssignment(2, a);
    QString reason;
    ASSERT_TRUE(DemoState::save(path, before, reason));
    emulator::LegacyDevice after;
    ASSERT_TRUE(DemoState::load(path, after, reason)) << reason.toStdString();
    EXPECT_EQ(after.assignment(2).workMode, 3);
    EXPECT_EQ(after.assignment(2).dataType, 4);
    EXPECT_EQ(after.assignment(2).data, a.data);
}

// A file that is not a state of this device is refused with a reason; the
// device keeps its factory state. A missing file is a new device.
TEST(DemoState, UnusableFilesLeaveTheFactoryState) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    QString reason;
    emulator::MultiButtonDevice fresh;
    EXPECT_TRUE(DemoState::load(path, fresh, reason)) << "no file yet";

    emulator::LegacyDevice legacy;
    ASSERT_TRUE(DemoState::save(path, legacy, reason));
    const QByteArray legacyState = [&] {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }();
    emulator::MultiButtonDevice sixButtons;
    ASSERT_TRUE(DemoState::save(path, sixButtons, reason));
    const QByteArray sixState = [&] {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }();
    QByteArray outOfRange = sixState;
    outOfRange.replace("\"blePower\":5", "\"blePower\":256");
    ASSERT_NE(outOfRange, sixState);

    emulator::MultiButtonConfig four;
    four.buttonCount = 4;
    const std::pair<const char*, QByteArray> cases[] = {
        {"not JSON", "{\"kind\": "},
        {"another kind", legacyState},
        {"out of range", outOfRange},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        emulator::MultiButtonDevice device;
        reason.clear();
        EXPECT_FALSE(DemoState::load(path, device, reason));
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(device.working().bleName, "PTT Button");
    }
    // Another number of buttons is another device.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(sixState);
    f.close();
    emulator::MultiButtonDevice fourButtons(four);
    EXPECT_FALSE(DemoState::load(path, fourButtons, reason));
}

// The backend saves after every report the device takes, so a second
// program (or run) on the same file finds the device as the first left it;
// a reset starts from the factory state.
TEST(DemoState, BackendsSharingAFileShareTheDevice) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo-multi.json"));
    const std::vector<std::uint8_t> rename{4, 0x72, 0x73, 0xAA, 0x20, 'D', 'e', 's', 'k'};
    {
        auto first = makeDemoBackend(QStringLiteral("multi"), path);
        const auto found = first->enumerate(0x7273, 0x8378);
        ASSERT_EQ(found.size(), 3u);
        auto handle = first->open(found[2].path);
        ASSERT_TRUE(handle);
        ASSERT_EQ(handle->write(rename), int(rename.size()));
    }
    QString warning;
    EXPECT_EQ(nameIn(makeDemoBackend(QStringLiteral("multi"), path, false, &warning)), "Desk");
    EXPECT_TRUE(warning.isEmpty()) << warning.toStdString();
    EXPECT_EQ(nameIn(makeDemoBackend(QStringLiteral("multi"), path, true, &warning)), "PTT Button");
    EXPECT_EQ(nameIn(makeDemoBackend(QStringLiteral("multi"), path)), "PTT Button")
        << "the reset is what the file holds now";

    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("nonsense");
    broken.close();
    EXPECT_EQ(nameIn(makeDemoBackend(QStringLiteral("multi"), path, false, &warning)),
              "PTT Button");
    EXPECT_TRUE(warning.contains(QStringLiteral("could not be read"))) << warning.toStdString();
}

// A program started before another one changed the device (the file) finds
// the change when it opens the device, which it does holding the device's
// lock: the two never work from two copies.
TEST(DemoState, OpeningTheDeviceTakesUpWhatAnotherProgramLeft) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo-multi.json"));
    auto startedFirst = makeDemoBackend(QStringLiteral("multi"), path);
    {
        auto other = makeDemoBackend(QStringLiteral("multi"), path);
        auto handle = other->open(other->enumerate(0x7273, 0x8378)[2].path);
        ASSERT_TRUE(handle);
        const std::vector<std::uint8_t> rename{4, 0x72, 0x73, 0xAA, 0x20, 'D', 'e', 's', 'k'};
        ASSERT_EQ(handle->write(rename), int(rename.size()));
    }
    EXPECT_EQ(nameIn(startedFirst), "Desk");
}

// The state file can ask the device to take writes and keep nothing of them;
// the request survives the device's own saves. A request it does not know
// leaves the state read and the device as usual, and says so.
TEST(DemoState, TheFileCanAskTheDeviceToIgnoreWrites) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo-multi.json"));
    emulator::MultiButtonDevice stored;
    emulator::MultiButtonSettings named = stored.working();
    named.bleName = "Desk";
    stored.setWorking(named);
    QString reason;
    ASSERT_TRUE(DemoState::save(path, stored, reason));
    const QByteArray state = [&] {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }();
    struct Case {
        const char* name;
        const char* field; // spliced in after the opening brace
        bool ignores;
        const char* note; // a part of the note, or empty for none
    } cases[] = {
        {"no request", "", false, ""},
        {"ignore writes", "\"misbehave\":\"ignoreWrites\",", true, ""},
        {"unknown name", "\"misbehave\":\"explode\",", false, "\"explode\""},
        {"not a name", "\"misbehave\":[1,2],", false, "no name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path, QByteArray(state).insert(1, c.field));
        emulator::MultiButtonDevice device;
        reason.clear();
        ASSERT_TRUE(DemoState::load(path, device, reason));
        EXPECT_EQ(device.working().bleName, "Desk") << "the rest of the state is read";
        EXPECT_EQ(device.faults().ignoreWrites, c.ignores);
        EXPECT_EQ(reason.isEmpty(), *c.note == '\0') << reason.toStdString();
        EXPECT_TRUE(reason.contains(QLatin1String(c.note))) << reason.toStdString();
        // What the device saves keeps the request it follows.
        ASSERT_TRUE(DemoState::save(path, device, reason));
        emulator::MultiButtonDevice again;
        ASSERT_TRUE(DemoState::load(path, again, reason));
        EXPECT_EQ(again.faults().ignoreWrites, c.ignores);
    }

    // Through the demo backend: the rename is taken and not kept.
    writeFile(path, QByteArray(state).insert(1, "\"misbehave\":\"ignoreWrites\","));
    QString warning;
    auto backend = makeDemoBackend(QStringLiteral("multi"), path, false, &warning);
    EXPECT_TRUE(warning.isEmpty()) << warning.toStdString();
    {
        auto handle = backend->open(backend->enumerate(0x7273, 0x8378)[2].path);
        ASSERT_TRUE(handle);
        const std::vector<std::uint8_t> rename{4, 0x72, 0x73, 0xAA, 0x20, 'S', 'h', 'e', 'd'};
        ASSERT_EQ(handle->write(rename), int(rename.size()));
    }
    EXPECT_EQ(nameIn(backend), "Desk");

    // The window and the command line show the note as a warning.
    writeFile(path, QByteArray(state).insert(1, "\"misbehave\":\"explode\","));
    makeDemoBackend(QStringLiteral("multi"), path, false, &warning);
    EXPECT_TRUE(warning.contains(QStringLiteral("\"explode\""))) << warning.toStdString();
}
