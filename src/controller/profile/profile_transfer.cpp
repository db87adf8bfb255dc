// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/profile_transfer.h"

#include "controller/home_controller.h"
#include "controller/logging.h"
#include "controller/profile/macro_slot_copy.h"
#include "controller/profile/profile_check.h"
#include "controller/profile/profile_limits.h"
#include "controller/settings/profile_fields.h"

namespace pttkeys {

namespace {

// One step for each setting of a button, and for each of the device.
int stepsOf(SettingScope scope) {
    int steps = 0;
    for (const Setting& setting : settingTable())
        steps += setting.scope == scope ? 1 : 0;
    return steps;
}

} // namespace

ProfileTransfer::ProfileTransfer(HomeController& home, QObject* parent)
    : QObject(parent), home_(home), features_(home) {}

std::optional<QString> ProfileTransfer::unsupported() const {
    if (home_.noDevice())
        return QStringLiteral("no device is connected");
    if (!home_.isMultiButton())
        return QStringLiteral("the connected device is an older one-assignment device; profiles "
                              "hold multi-button devices only");
    return std::nullopt;
}

std::optional<ProfileError> ProfileTransfer::check(const Profile& profile) const {
    if (const auto why = unsupported())
        return ProfileError{QString(), *why};
    return checkFitsDevice(profile, home_.keyCount(), home_.macroLen());
}

void ProfileTransfer::step(const QString& what) {
    ++done_;
    emit progress(done_, total_, what);
}

QCoro::Task<ProfileTransfer::DumpResult> ProfileTransfer::dump() {
    if (const auto why = unsupported())
        co_return DumpResult{std::nullopt, *why};
    done_ = 0;
    total_ = home_.keyCount() * stepsOf(SettingScope::button) + stepsOf(SettingScope::device);
    auto reading = readAll();
    DumpResult result = co_await reading;
    // What the device reported is brought into what a profile may hold, so
    // the dump can always be applied again (a speed of 0 is dumped as 1).
    if (result.profile)
        ProfileLimits::clampRead(*result.profile);
    co_return result;
}

QCoro::Task<ProfileTransfer::DumpResult> ProfileTransfer::readAll() {
    Profile profile;
    lastWritten_.clear();
    profile.buttonCount = home_.keyCount();
    profile.macroLen = home_.macroLen();
    QString failure;
    profile.buttons.resize(static_cast<std::size_t>(profile.buttonCount));
    for (int b = 0; b < profile.buttonCount; ++b) {
        auto reading = readScope(SettingScope::button, b, profile, failure);
        if (!co_await reading)
            co_return DumpResult{std::nullopt, failure};
    }
    auto device = readScope(SettingScope::device, 0, profile, failure);
    if (!co_await device)
        co_return DumpResult{std::nullopt, failure};
    profile.lastWrittenByThisTool = lastWritten_;
    co_return DumpResult{std::move(profile), QString()};
}

QCoro::Task<bool> ProfileTransfer::readScope(SettingScope scope, int button, Profile& profile,
                                             QString& failure) {
    // Every read names its button and lands on it; what the screen shows,
    // the current button and the person's edits are not touched.
    for (const Setting& setting : settingTable()) {
        if (setting.scope != scope)
            continue;
        const QString path = setting.profilePath(button);
        auto reading = readSetting(setting, features_, button);
        const std::optional<SettingValue> value = co_await reading;
        if (!value) {
            failure = QStringLiteral("no reply from the device for %1").arg(path);
            co_return false;
        }
        // What the device cannot report stands as this tool last wrote it,
        // marked as such.
        if (!setting.reportable && isKnown(*value))
            lastWritten_ << path;
        setProfileValue(setting, profile, button, *value);
        step(path);
    }
    co_return true;
}

QCoro::Task<ProfileTransfer::ApplyResult> ProfileTransfer::apply(Profile profile) {
    if (const auto error = check(profile))
        co_return ApplyResult{Outcome::refused, error->message(), {}};
    // What is written, and compared with the read-back, is what a copy
    // leaves: empty slots get no frame and come back blank.
    for (ButtonProfile& button : profile.buttons) {
        MacroSlotCopy::asCopied(button.pressMacro);
        MacroSlotCopy::asCopied(button.releaseMacro);
    }
    done_ = 0;
    // Writing, the flash store, then the read-back.
    total_ =
        2 * (profile.buttonCount * stepsOf(SettingScope::button) + stepsOf(SettingScope::device)) +
        1;
    QString failure;
    // The profile replaces what the buttons and the device hold; edits of
    // them were given up when the person confirmed.
    home_.discardAllEdits();
    for (int b = 0; b < profile.buttonCount; ++b) {
        auto writing = writeScope(SettingScope::button, b, profile, failure);
        if (!co_await writing)
            co_return ApplyResult{Outcome::deviceError, failure, {}};
    }
    auto device = writeScope(SettingScope::device, 0, profile, failure);
    if (!co_await device)
        co_return ApplyResult{Outcome::deviceError, failure, {}};
    auto store = home_.storeToFlash();
    if (!co_await store)
        co_return ApplyResult{
            Outcome::deviceError, QStringLiteral("the store to flash did not go out"), {}};
    step(QStringLiteral("store to flash"));

    auto readBack = readAll();
    DumpResult read = co_await readBack;
    if (!read.profile)
        co_return ApplyResult{Outcome::deviceError,
                              QStringLiteral("written and stored, but the read-back failed: ") +
                                  read.failure,
                              {}};
    QStringList differences = profileDifferences(profile, *read.profile);
    if (!differences.isEmpty()) {
        for (const QString& line : differences)
            logLine(QStringLiteral("profile: read-back differs: ") + line);
        co_return ApplyResult{Outcome::differs,
                              QStringLiteral("written and stored, but %1 field(s) read back "
                                             "differently")
                                  .arg(differences.size()),
                              differences};
    }
    co_return ApplyResult{Outcome::applied, QString(), {}};
}

QCoro::Task<bool> ProfileTransfer::writeScope(SettingScope scope, int button,
                                              const Profile& profile, QString& failure) {
    for (const Setting& setting : settingTable()) {
        if (setting.scope != scope)
            continue;
        const QString path = setting.profilePath(button);
        // What the profile leaves out (a value the device cannot report and
        // the file does not give) is not written.
        SettingValue value = profileValue(setting, profile, button);
        if (!isKnown(value)) {
            step(path);
            continue;
        }
        auto writing = writeSetting(setting, features_, button, std::move(value));
        if (!co_await writing) {
            failure = QStringLiteral("could not write %1 to the device").arg(path);
            co_return false;
        }
        step(path);
    }
    co_return true;
}

} // namespace pttkeys
