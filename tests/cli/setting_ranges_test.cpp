// SPDX-License-Identifier: GPL-3.0-or-later
// Every setting with limits, at each of its ends and one step beyond them:
// `set` and a profile take the end and refuse the value beyond it. The rows
// come from the setting table; the ends are written here, from what the
// device stores, so a wrong limit in the table shows as a failure.
#include "cli_fixture.h"
#include "controller/profile/profile_json.h"
#include "controller/settings/profile_fields.h"
#include "controller/settings/setting.h"
#include "support/sample_profile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace pttkeys::test {
namespace {

// The ends of a number, or the longest length of a text.
struct Ends {
    const char* setting;
    std::int64_t setMin, setMax;         // what `set` takes
    std::int64_t profileMin, profileMax; // what a profile may hold
    const char* profilePath;             // where it stands in a profile, on Key 1
};

constexpr std::int64_t kMaxU32 = 4294967295;

const Ends kEnds[] = {
    // A profile keeps a work mode or lighting effect byte the tool does not
    // know: a dump takes the device's byte as it is.
    {"mode", 0, 3, 0, 255, "buttons[1].mode"},
    {"loop-interval", 0, kMaxU32, 0, kMaxU32, "buttons[1].loopInterval"},
    {"loop-count", 1, kMaxU32, 1, kMaxU32, "buttons[1].loopCount"},
    {"rgb-mode", 0, 8, 0, 255, "buttons[1].lighting.mode"},
    {"rgb-brightness", 1, 10, 1, 10, "buttons[1].lighting.brightness"},
    {"rgb-speed", 1, 65535, 1, 65535, "buttons[1].lighting.speed"},
    {"ble-power", 0, 10, 0, 10, "device.blePower"},
    {"auto-shutdown", 0, 65535, 0, 65535, "device.autoShutdown"},
    // A name: none to 29 characters.
    {"ble-name", 0, 29, 0, 29, "device.bleName"},
};

const Ends* endsOf(const Setting& setting) {
    for (const Ends& ends : kEnds)
        if (setting.qName() == QLatin1String(ends.setting))
            return &ends;
    return nullptr;
}

// The settings that have ends: whole numbers and the name.
std::vector<const Setting*> limitedSettings() {
    std::vector<const Setting*> settings;
    for (const Setting& setting : settingTable())
        if (setting.type == SettingType::number || setting.type == SettingType::text)
            settings.push_back(&setting);
    return settings;
}

// A value as `set` is given it: a number, or a name of that many letters.
QString typed(const Setting& setting, std::int64_t value) {
    return setting.type == SettingType::text
               ? QString(static_cast<qsizetype>(value), QLatin1Char('x'))
               : QString::number(value);
}

QJsonValue asJson(const Setting& setting, std::int64_t value) {
    if (setting.type == SettingType::text)
        return typed(setting, value);
    return static_cast<double>(value);
}

class SettingRanges : public ::testing::Test {
protected:
    Outcome set(const Setting& setting, const QString& value) {
        QStringList arguments{QStringLiteral("set"), setting.qName()};
        if (setting.scope == SettingScope::button)
            arguments << QStringLiteral("--button") << QStringLiteral("1");
        // A negative value is not an option.
        arguments << QStringLiteral("--") << value;
        firmware_->clearReceived();
        return cli_.run(arguments);
    }

    Cli cli_;
    std::shared_ptr<emulator::MultiButtonDevice> firmware_ = cli_.attach();
};

TEST_F(SettingRanges, EveryLimitedSettingHasItsEndsWrittenHere) {
    for (const Setting* setting : limitedSettings())
        EXPECT_NE(endsOf(*setting), nullptr) << setting->name << ": add its ends to kEnds";
}

TEST_F(SettingRanges, SetTakesEachEndAndRefusesTheValueBeyondWithoutSending) {
    for (const Setting* setting : limitedSettings()) {
        const Ends* ends = endsOf(*setting);
        if (!ends)
            continue;
        const bool text = setting->type == SettingType::text;
        for (const std::int64_t end : {ends->setMin, ends->setMax}) {
            SCOPED_TRACE(std::string(setting->name) + " at " + std::to_string(end));
            const Outcome taken = set(*setting, typed(*setting, end));
            EXPECT_EQ(taken.code, cli::kDone) << taken.err.toStdString();
            EXPECT_FALSE(writes(*firmware_).empty());
        }
        // A text has no length below none.
        std::vector<std::int64_t> beyond{ends->setMax + 1};
        if (!text)
            beyond.insert(beyond.begin(), ends->setMin - 1);
        for (const std::int64_t value : beyond) {
            SCOPED_TRACE(std::string(setting->name) + " at " + std::to_string(value));
            const Outcome refused = set(*setting, typed(*setting, value));
            EXPECT_EQ(refused.code, cli::kBadUsage);
            EXPECT_TRUE(writes(*firmware_).empty());
            const QString reason =
                text ? QStringLiteral("is %1 characters long; the device stores at most %2")
                           .arg(value)
                           .arg(ends->setMax)
                     : QStringLiteral("must be a whole number %1..%2, not '%3'")
                           .arg(ends->setMin)
                           .arg(ends->setMax)
                           .arg(value);
            EXPECT_TRUE(refused.err.contains(reason)) << refused.err.toStdString();
        }
    }
}

TEST_F(SettingRanges, AProfileHoldsEachEndAndNamesTheFieldBeyond) {
    const QJsonValue sample = QJsonDocument::fromJson(ProfileJson::write(sampleProfile())).object();
    const auto read = [&sample](const char* path, const QJsonValue& value) {
        return ProfileJson::read(
            QJsonDocument(withValueAt(sample, QString::fromLatin1(path), value).toObject())
                .toJson());
    };
    for (const Setting* setting : limitedSettings()) {
        const Ends* ends = endsOf(*setting);
        if (!ends)
            continue;
        const bool text = setting->type == SettingType::text;
        const int button = setting->scope == SettingScope::button ? 1 : 0;
        for (const std::int64_t end : {ends->profileMin, ends->profileMax}) {
            SCOPED_TRACE(std::string(ends->profilePath) + " = " + std::to_string(end));
            const auto result = read(ends->profilePath, asJson(*setting, end));
            const Profile* profile = std::get_if<Profile>(&result);
            if (!profile) {
                ADD_FAILURE() << std::get<ProfileError>(result).message().toStdString();
                continue;
            }
            const SettingValue held = profileValue(*setting, *profile, button);
            if (text)
                EXPECT_EQ(held, SettingValue{typed(*setting, end)});
            else
                EXPECT_EQ(held, SettingValue{end});
        }
        std::vector<std::int64_t> beyond{ends->profileMax + 1};
        if (!text)
            beyond.insert(beyond.begin(), ends->profileMin - 1);
        for (const std::int64_t value : beyond) {
            SCOPED_TRACE(std::string(ends->profilePath) + " = " + std::to_string(value));
            const auto result = read(ends->profilePath, asJson(*setting, value));
            const ProfileError* error = std::get_if<ProfileError>(&result);
            if (!error) {
                ADD_FAILURE() << "taken";
                continue;
            }
            EXPECT_EQ(error->path, QLatin1String(ends->profilePath));
            EXPECT_EQ(error->reason,
                      text ? QStringLiteral("is %1 characters long; the device stores at most %2")
                                 .arg(value)
                                 .arg(ends->profileMax)
                           : QStringLiteral("must be %1..%2, not %3")
                                 .arg(ends->profileMin)
                                 .arg(ends->profileMax)
                                 .arg(value));
        }
    }
}

} // namespace
} // namespace pttkeys::test
