// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/device_settings.h"
#include "controller/features/key_lighting.h"
#include "controller/features/key_mode_config.h"
#include "controller/features/macro_config.h"
#include "controller/profile/profile_json.h"
#include "controller/profile/profile_transfer.h"
#include "controller/profile/safety_net.h"
#include "controller/profile/snapshot_store.h"
#include "support/altering_devices.h"
#include "support/emulated_controller.h"
#include "support/sample_profile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;
using Outcome = ProfileTransfer::Outcome;

namespace {

// A controller connected to one emulated multi-button device.
struct Rig {
    EmulatedController rig;
    std::shared_ptr<emulator::MultiButtonDevice> firmware;
    ProfileTransfer transfer{rig.controller()};

    explicit Rig(std::shared_ptr<emulator::MultiButtonDevice> custom = nullptr) {
        if (custom) {
            emulator::EmulatedDevice device;
            device.firmware = custom;
            rig.backend().attach(std::move(device));
            firmware = custom;
        } else {
            firmware = rig.attachMultiButton();
        }
        rig.scan();
        firmware->clearReceived();
    }
    Profile dump() {
        auto result = rig.run(transfer.dump());
        EXPECT_TRUE(result.profile) << result.failure.toStdString();
        return result.profile.value_or(Profile{});
    }
    ProfileTransfer::ApplyResult apply(const Profile& profile) {
        return rig.run(transfer.apply(profile));
    }
};

} // namespace

// Configure one device the way the panels do, dump it, apply the dump to a
// second device at factory state and dump that: the two dumps are equal.
TEST(ProfileTransfer, DumpOfOneDeviceAppliedToAnotherDumpsTheSame) {
    Rig source;
    HomeController& home = source.rig.controller();
    for (int b : {0, 3, 5}) {
        home.currentButton.set(b);
        home.keyModeConfig().setKeyMode(b == 3 ? 2 : 3);
        ASSERT_TRUE(source.rig.run(home.keyModeConfig().saveKeyModeConfig()));
        home.macroConfig().replaceMacroEntries({}, {});
        home.macroConfig().addPressMacroEntry();
        home.macroConfig().editPressMacroEntry(
            0, protocol::MacroEntry(0, protocol::kReportMedia, 2, 20 + b, {0xE9, 0}));
        home.macroConfig().addReleaseMacroEntry();
        home.macroConfig().addReleaseMacroEntry();
        ASSERT_TRUE(source.rig.run(home.macroConfig().saveMacroData()));
        home.keyLighting().setRgbMode(7);
        home.keyLighting().setRgbColor(
            RgbColor::fromBytes({0x12, static_cast<std::uint8_t>(b), 0xFE}));
        home.keyLighting().setRgbBrightness(b + 2);
        home.keyLighting().setRgbDelay(40 * (b + 1));
        ASSERT_TRUE(source.rig.run(home.keyLighting().saveRgbSettings()));
    }
    DeviceSettings& device = home.deviceSettings();
    device.setBlePower(9);
    ASSERT_TRUE(source.rig.run(device.writeBlePower()));
    ASSERT_TRUE(source.rig.run(device.writeBleName(QStringLiteral("Studio"))));
    device.setAutoShutdownFromText(QStringLiteral("900"));
    ASSERT_TRUE(source.rig.run(device.writeAutoShutdown()));
    ASSERT_TRUE(source.rig.run(device.saveSettings()));
    home.currentButton.set(4);

    const Profile first = source.dump();
    EXPECT_EQ(home.currentButton(), 4); // put back after the walk
    ASSERT_EQ(first.buttons.size(), 6u);
    EXPECT_EQ(first.buttons[3].mode, 2);
    EXPECT_EQ(first.buttons[3].pressMacro.size(), 1u);
    EXPECT_EQ(first.buttons[3].releaseMacro.size(), 2u);
    EXPECT_EQ(first.buttons[5].lighting, (LightingProfile{7, {0x12, 5, 0xFE}, 7, 240}));
    EXPECT_EQ(first.bleName, QStringLiteral("Studio"));
    EXPECT_EQ(first.autoShutdown, 900);
    // The device cannot report loop values: the dump takes the ones this
    // tool wrote (mode 3 saved its default interval) and says so.
    EXPECT_EQ(first.buttons[0].loopInterval, 100);
    EXPECT_FALSE(first.buttons[1].loopInterval);
    EXPECT_TRUE(first.lastWrittenByThisTool.contains(QStringLiteral("buttons[0].loopInterval")));
    const QByteArray firstFile = ProfileJson::write(first);

    Rig target;
    ASSERT_NE(ProfileJson::write(target.dump()), firstFile); // really at factory state
    const auto readFile = ProfileJson::read(firstFile);
    ASSERT_TRUE(std::holds_alternative<Profile>(readFile));
    const auto result = target.apply(std::get<Profile>(readFile));
    EXPECT_EQ(result.outcome, Outcome::applied) << result.message.toStdString();
    EXPECT_EQ(ProfileJson::write(target.dump()), firstFile);
    // Stored to flash, not only in the working copy.
    target.firmware->setWorking(target.firmware->flash());
    EXPECT_EQ(ProfileJson::write(target.dump()), firstFile);
}

TEST(ProfileTransfer, ValuesTheDeviceCannotReportAreWrittenWhenGiven) {
    Rig rig;
    Profile profile = sampleProfile();
    profile.buttons[1].loopInterval = 250;
    profile.buttons[1].loopCount = 4;
    profile.statusColors = protocol::SystemRgbConfig{0x010203, 0x040506, 0x070809, 0x0A0B0C};
    ASSERT_EQ(rig.apply(profile).outcome, Outcome::applied);
    const auto stored = rig.firmware->flash();
    EXPECT_EQ(stored.buttons[1].loopInterval, 250u);
    EXPECT_EQ(stored.buttons[1].loopCount, 4u);
    EXPECT_EQ(stored.buttons[0].loopInterval, 100u); // not given: left alone
    EXPECT_EQ(stored.statusColours[2], (emulator::Rgb{7, 8, 9}));
}

// A profile for another shape of device, or no multi-button device at all:
// refused with the field named, and not one frame reaches the device.
TEST(ProfileTransfer, ProfileThatDoesNotFitWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(Profile&)> change;
        QString messagePart;
    };
    const std::vector<Case> cases{
        {"macroLen", [](Profile& p) { p.macroLen = 16; },
         "device.macroLen: the profile is for 16 macro slots; this device has 8"},
        {"buttons",
         [](Profile& p) {
             p.buttonCount = 7;
             p.buttons.push_back(p.buttons.back());
         },
         "device.buttonCount: the profile is for 7 buttons; this device has 6"},
    };
    Rig rig;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile profile = sampleProfile();
        c.change(profile);
        const auto result = rig.apply(profile);
        EXPECT_EQ(result.outcome, Outcome::refused);
        EXPECT_EQ(result.message, c.messagePart);
        EXPECT_TRUE(rig.firmware->received().empty());
    }

    EmulatedController legacy;
    auto firmware = legacy.attachLegacy();
    legacy.scan();
    firmware->clearReceived();
    ProfileTransfer transfer(legacy.controller());
    const auto result = legacy.run(transfer.apply(sampleProfile()));
    EXPECT_EQ(result.outcome, Outcome::refused);
    EXPECT_TRUE(result.message.contains(QStringLiteral("multi-button devices only")));
    EXPECT_FALSE(legacy.run(transfer.dump()).profile);
    EXPECT_TRUE(firmware->received().empty());
}

TEST(ProfileTransfer, ReadBackDifferenceIsReportedFieldByField) {
    Rig rig(std::make_shared<SpeedIgnoringDevice>());
    Profile profile = sampleProfile();
    const auto result = rig.apply(profile);
    EXPECT_EQ(result.outcome, Outcome::differs);
    // Button 4 asks for 300 ms; the device kept its 500.
    EXPECT_TRUE(result.differences.contains(
        QStringLiteral("buttons[4].lighting.speed: wrote 300, read 500")))
        << result.differences.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(result.differences.size(), 6); // one per button, nothing else
}

TEST(ProfileTransfer, ReadBackNamesTheMacroStepTheDeviceChanged) {
    // Button 1 keeps its second press step 1 ms longer than it was sent.
    Rig rig(std::make_shared<MacroStepAlteringDevice>(1, 1));
    const auto result = rig.apply(sampleProfile());
    EXPECT_EQ(result.outcome, Outcome::differs);
    EXPECT_EQ(result.differences.join(QLatin1Char('\n')).toStdString(),
              "buttons[1].pressMacro[1]: wrote report 6, 20 ms, [0,0,0,0,0,0,0,0], "
              "read report 6, 21 ms, [0,0,0,0,0,0,0,0]");
}

TEST(ProfileTransfer, UnansweredDeviceGivesNoDumpAndNamesWhatWasAsked) {
    Rig rig;
    emulator::Faults faults;
    faults.badStatus = true;
    rig.firmware->setFaults(faults);
    const auto result = rig.rig.run(rig.transfer.dump());
    EXPECT_FALSE(result.profile);
    EXPECT_EQ(result.failure, QStringLiteral("no reply from the device for buttons[0].mode"));
}

TEST(SnapshotStore, KeepsTheNewestTenAndListsThemNewestFirst) {
    QTemporaryDir folder;
    SnapshotStore store(folder.filePath(QStringLiteral("snapshots")));
    QStringList saved;
    // Quicker than the clock: several land in the same millisecond.
    for (int i = 0; i < 12; ++i) {
        Profile profile = sampleProfile();
        profile.autoShutdown = i;
        QString error;
        saved << store.save(profile, QStringLiteral("factory-reset/../x"), &error);
        ASSERT_FALSE(saved.back().isEmpty()) << error.toStdString();
    }
    const QStringList kept = store.list();
    ASSERT_EQ(kept.size(), SnapshotStore::kKept);
    EXPECT_EQ(kept.front(), saved.back());
    EXPECT_FALSE(kept.contains(saved[0]));
    EXPECT_FALSE(kept.contains(saved[1]));
    // The reason cannot lead the file out of the folder.
    for (const QString& path : kept)
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(store.folder()).absolutePath());
    const auto newest = readProfileFile(kept.front());
    ASSERT_TRUE(std::holds_alternative<Profile>(newest));
    EXPECT_EQ(std::get<Profile>(newest).autoShutdown, 11);
}

// Every field at an edge. What the device holds and a write can give comes
// back byte for byte: the longest name, an empty slot with steps behind
// it, a step of no bytes, the largest delay, modes this program does not
// know. A speed or brightness of 0, which no write can give, is dumped as
// the nearest value that can be written, so the dump always applies.
TEST(ProfileTransfer, EdgeValuesSurviveDumpAndApply) {
    Rig source;
    emulator::MultiButtonSettings edge = source.firmware->working();
    emulator::ButtonState& first = edge.buttons[0];
    first.keyMode = 255;
    first.lighting = {200, {0, 0, 0}, 10, 0};
    first.macroSlots[0] = {6, 0xFFFFFFFF, 8, {1, 2, 3, 4, 5, 6, 7, 8}};
    first.macroSlots[1] = {0, 7, 0, {}};          // empty, with a step behind it
    first.macroSlots[2] = {4, 0, 0, {}};          // a step of no bytes
    first.macroSlots[15] = {5, 10, 2, {0xE9, 0}}; // the last release slot
    edge.buttons[1].lighting = {0, {0xFF, 0xFF, 0xFF}, 0, 65535};
    edge.bleName = " ~" + std::string(27, 'z'); // 29 bytes, the edges of ASCII
    edge.blePower = 10;
    edge.autoShutdownSeconds = 65535;
    source.firmware->setWorking(edge);

    const Profile dumped = source.dump();
    ASSERT_EQ(dumped.buttons[0].pressMacro.size(), 3u);
    EXPECT_EQ(dumped.buttons[0].pressMacro[1].reportId, 0);
    EXPECT_TRUE(dumped.buttons[0].pressMacro[2].data.empty());
    EXPECT_EQ(dumped.buttons[0].releaseMacro.size(), 8u);
    EXPECT_EQ(dumped.buttons[0].lighting.speed, 1);
    EXPECT_EQ(dumped.buttons[1].lighting.brightness, 1);
    EXPECT_EQ(dumped.bleName, QStringLiteral(" ~") + QString(27, QLatin1Char('z')));

    // Through the file, as a snapshot is restored.
    const auto file = ProfileJson::read(ProfileJson::write(dumped));
    ASSERT_TRUE(std::holds_alternative<Profile>(file))
        << std::get<ProfileError>(file).message().toStdString();
    Rig target;
    const auto result = target.apply(std::get<Profile>(file));
    EXPECT_EQ(result.outcome, Outcome::applied) << result.message.toStdString();
    const emulator::MultiButtonSettings copied = target.firmware->flash();
    emulator::MultiButtonSettings expected = edge;
    // The empty slot between steps gets no frame, as the editor sends none:
    // the clearing frame leaves it blank, its delay with it.
    for (const auto& frame : target.firmware->receivedFrames())
        EXPECT_FALSE(frame[2] == 0xAA && frame[3] == 0x13 && frame[4] == 0 && frame[5] == 1);
    expected.buttons[0].macroSlots[1] = {0, 0, 0, {}};
    Profile copiedProfile = dumped;
    copiedProfile.buttons[0].pressMacro[1].delayMs = 0;
    expected.buttons[0].lighting.delayMs = 1;
    expected.buttons[1].lighting.brightness = 1;
    for (std::size_t b = 0; b < expected.buttons.size(); ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(copied.buttons[b].keyMode, expected.buttons[b].keyMode);
        EXPECT_EQ(copied.buttons[b].macroSlots, expected.buttons[b].macroSlots);
        EXPECT_EQ(copied.buttons[b].lighting, expected.buttons[b].lighting);
    }
    EXPECT_EQ(copied.bleName, expected.bleName);
    EXPECT_EQ(copied.blePower, expected.blePower);
    EXPECT_EQ(copied.autoShutdownSeconds, expected.autoShutdownSeconds);
    EXPECT_EQ(ProfileJson::write(target.dump()), ProfileJson::write(copiedProfile));
}

// Ten snapshots from a clock that was ahead, files that are not snapshots
// and a link to a profile elsewhere: a new snapshot is kept, the wrongly
// dated ones go first, and nothing that is not a snapshot is touched.
TEST(SnapshotStore, PruningGoesByTheTimeInsideAndTouchesNothingElse) {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("snapshots"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QJsonObject future = QJsonDocument::fromJson(ProfileJson::write(sampleProfile())).object();
    future.insert(QStringLiteral("takenAt"), QStringLiteral("2099-01-01T00:00:00.000Z"));
    QStringList futureFiles;
    for (int i = 0; i < 10; ++i) {
        futureFiles << QDir(folder).filePath(
            QStringLiteral("snapshot-20990101-000000-000-%1-preset.json")
                .arg(i, 2, 10, QChar('0')));
        QFile file(futureFiles.back());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(future).toJson());
    }
    const QString foreign = QDir(folder).filePath(QStringLiteral("snapshot-zzz-notes.json"));
    QFile notes(foreign);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("my notes, not a profile");
    notes.close();
    const QString outside = root.filePath(QStringLiteral("desk.json"));
    QFile desk(outside);
    ASSERT_TRUE(desk.open(QIODevice::WriteOnly));
    desk.write(ProfileJson::write(sampleProfile()));
    desk.close();
    const QString link = QDir(folder).filePath(QStringLiteral("snapshot-99999999-link.json"));
    ASSERT_TRUE(QFile::link(outside, link));

    SnapshotStore store(folder);
    QString error;
    const QString path = store.save(sampleProfile(), QStringLiteral("factory-reset"), &error);
    ASSERT_FALSE(path.isEmpty()) << error.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path));
    const QStringList kept = store.list();
    ASSERT_EQ(kept.size(), SnapshotStore::kKept);
    EXPECT_EQ(kept.front(), path);
    EXPECT_FALSE(QFileInfo::exists(futureFiles[0])) << "a wrongly dated one went first";
    EXPECT_TRUE(QFileInfo::exists(foreign));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_FALSE(kept.contains(link));
}

// A folder that cannot be made (a file stands where it would be): no
// snapshot, a reason, and nothing written anywhere.
TEST(SnapshotStore, UnwritableFolderGivesNoPathAndAReason) {
    QTemporaryDir root;
    QFile blocker(root.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SnapshotStore store(root.filePath(QStringLiteral("data/snapshots")));
    QString error;
    EXPECT_TRUE(store.save(sampleProfile(), QStringLiteral("preset"), &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("cannot create the folder"))) << error.toStdString();
    EXPECT_EQ(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
}

// A name the device holds with a byte this tool cannot show is read only up
// to that byte: the screen marks it as cut, a dump leaves it out, and an
// apply of that dump (an Undo) leaves the device's name alone.
TEST(ProfileTransfer, ANameCutAtAByteAbove127IsLeftAlone) {
    Rig rig;
    emulator::MultiButtonSettings named = rig.firmware->working();
    named.bleName = std::string("Caf\xE9 Desk");
    rig.firmware->setWorking(named);
    rig.firmware->setFlash(named);

    const Profile dumped = rig.dump();
    EXPECT_FALSE(dumped.bleName) << "left out of the dump";
    EXPECT_TRUE(rig.rig->deviceSettings().bleNameCut());
    EXPECT_EQ(rig.rig->deviceSettings().bleName(), QStringLiteral("Caf"));
    EXPECT_FALSE(ProfileJson::write(dumped).contains("bleName"));

    rig.firmware->clearReceived();
    const auto result = rig.apply(dumped);
    EXPECT_EQ(result.outcome, Outcome::applied) << result.message.toStdString();
    for (const auto& frame : rig.firmware->receivedFrames())
        EXPECT_FALSE(frame[2] == 0xAA && frame[3] == 0x20) << "no name write";
    EXPECT_EQ(rig.firmware->flash().bleName, named.bleName);

    // A name the person gives is written, and is whole again.
    Profile renamed = dumped;
    renamed.bleName = QStringLiteral("Desk");
    EXPECT_EQ(rig.apply(renamed).outcome, Outcome::applied);
    EXPECT_EQ(rig.firmware->flash().bleName, "Desk");
    EXPECT_FALSE(rig.rig->deviceSettings().bleNameCut());
}
