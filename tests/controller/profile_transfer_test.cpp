// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/device_settings.h"
#include "controller/features/key_lighting.h"
#include "controller/features/key_mode_config.h"
#include "controller/features/macro_config.h"
#include "controller/profile/profile_json.h"
#include "controller/profile/profile_transfer.h"
#include "controller/profile/safety_net.h"
#include "controller/profile/snapshot_store.h"
#include "support/emulated_controller.h"
#include "support/sample_profile.h"

#include <QDir>
#include <QFileInfo>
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

// A device that takes every frame but ignores the colour change speed.
class SpeedIgnoringDevice : public emulator::MultiButtonDevice {
protected:
    std::vector<emulator::Bytes> handleFrame(const emulator::Bytes& frame) override {
        if (frame[2] == 0xAA && frame[3] == 0x16)
            return {};
        return MultiButtonDevice::handleFrame(frame);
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
    EXPECT_FALSE(first.buttons[0].loopInterval); // the device cannot report it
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
