// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/profile_transfer.h"

#include "controller/features/device_settings.h"
#include "controller/features/key_lighting.h"
#include "controller/features/key_mode_config.h"
#include "controller/features/macro_config.h"
#include "controller/features/system_rgb.h"
#include "controller/home_controller.h"
#include "controller/logging.h"
#include "controller/profile/macro_slot_copy.h"
#include "controller/profile/profile_check.h"
#include "controller/profile/profile_limits.h"

namespace pttkeys {

namespace {

// Steps per button (mode and loops, macros, lighting) and for the device.
constexpr int kStepsPerButton = 3;

QString at(int index, const char* field) {
    return QStringLiteral("buttons[%1].%2").arg(index).arg(QLatin1String(field));
}

} // namespace

ProfileTransfer::ProfileTransfer(HomeController& home, QObject* parent)
    : QObject(parent), home_(home) {}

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
    total_ = home_.keyCount() * kStepsPerButton + 1;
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
    for (int b = 0; b < profile.buttonCount; ++b) {
        ButtonProfile button;
        auto reading = readButton(b, button, failure);
        if (!co_await reading)
            co_return DumpResult{std::nullopt, failure};
        profile.buttons.push_back(std::move(button));
    }
    auto device = readDevice(profile, failure);
    if (!co_await device)
        co_return DumpResult{std::nullopt, failure};
    profile.lastWrittenByThisTool = lastWritten_;
    co_return DumpResult{std::move(profile), QString()};
}

QCoro::Task<bool> ProfileTransfer::readButton(int index, ButtonProfile& button, QString& failure) {
    // Every read names its button and lands on it; what the screen shows,
    // the current button and the person's edits are not touched.
    const auto noReply = [&failure](const QString& path) {
        failure = QStringLiteral("no reply from the device for %1").arg(path);
        return false;
    };
    KeyModeConfig& modes = home_.keyModeConfig();
    auto mode = modes.readKeyMode(index);
    if (!co_await mode)
        co_return noReply(at(index, "mode"));
    button.mode = modes.deviceMode(index).value_or(button.mode);
    // The device cannot report the loop values: what this tool last wrote
    // stands for them, marked as such.
    if ((button.loopInterval = modes.writtenInterval(index)))
        lastWritten_ << at(index, "loopInterval");
    if ((button.loopCount = modes.writtenCount(index)))
        lastWritten_ << at(index, "loopCount");
    step(at(index, "mode"));

    // Slot for slot, so nothing behind an empty slot is lost; a skipped slot
    // may have held a step, and a copy without it is no copy.
    auto macroRead = MacroSlotCopy::read(home_, index);
    const std::optional<MacroSlotCopy::Lists> macros = co_await macroRead;
    if (!macros)
        co_return noReply(at(index, "pressMacro"));
    button.pressMacro = macros->press;
    button.releaseMacro = macros->release;
    step(at(index, "macros"));

    KeyLighting& light = home_.keyLighting();
    auto lightRead = light.readRgbMode(index);
    if (!co_await lightRead)
        co_return noReply(at(index, "lighting.mode"));
    auto color = light.getRgbSetting(index);
    if (!co_await color)
        co_return noReply(at(index, "lighting.color"));
    auto brightness = light.readRgbBrightness(index);
    if (!co_await brightness)
        co_return noReply(at(index, "lighting.brightness"));
    auto speed = light.readRgbDelay(index);
    if (!co_await speed)
        co_return noReply(at(index, "lighting.speed"));
    const KeyLighting::Values read = light.deviceFor(index);
    button.lighting.mode = read.mode;
    button.lighting.color = read.color.toBytes();
    button.lighting.brightness = read.brightness;
    button.lighting.speed = read.delay;
    step(at(index, "lighting"));
    co_return true;
}

QCoro::Task<bool> ProfileTransfer::readDevice(Profile& profile, QString& failure) {
    DeviceSettings& device = home_.deviceSettings();
    const auto noReply = [&failure](const char* field) {
        failure =
            QStringLiteral("no reply from the device for device.%1").arg(QLatin1String(field));
        return false;
    };
    auto power = device.readBlePower();
    if (!co_await power)
        co_return noReply("blePower");
    auto name = device.readBleName();
    if (!co_await name)
        co_return noReply("bleName");
    auto shutdown = device.readAutoShutdown();
    if (!co_await shutdown)
        co_return noReply("autoShutdown");
    const DeviceSettings::Values read = device.deviceValues();
    profile.blePower = read.blePower;
    profile.bleName = read.bleName;
    profile.autoShutdown = read.autoShutdown;
    if ((profile.statusColors = home_.systemRgb().writtenColors()))
        lastWritten_ << QStringLiteral("device.statusColors");
    step(QStringLiteral("device"));
    co_return true;
}

QCoro::Task<ProfileTransfer::ApplyResult> ProfileTransfer::apply(Profile profile) {
    if (const auto error = check(profile))
        co_return ApplyResult{Outcome::refused, error->message(), {}};
    for (ButtonProfile& button : profile.buttons) {
        MacroSlotCopy::trimBlankTail(button.pressMacro);
        MacroSlotCopy::trimBlankTail(button.releaseMacro);
    }
    done_ = 0;
    // Writing, the flash store, then the read-back.
    total_ = 2 * (profile.buttonCount * kStepsPerButton + 1) + 1;
    QString failure;
    // The profile replaces what the buttons and the device hold; edits of
    // them were given up when the person confirmed.
    home_.discardAllEdits();
    for (int b = 0; b < profile.buttonCount; ++b) {
        auto writing = writeButton(b, profile.buttons[static_cast<std::size_t>(b)], failure);
        if (!co_await writing)
            co_return ApplyResult{Outcome::deviceError, failure, {}};
    }
    auto device = writeDevice(profile, failure);
    if (!co_await device)
        co_return ApplyResult{Outcome::deviceError, failure, {}};
    auto store = home_.deviceSettings().saveSettings();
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

QCoro::Task<bool> ProfileTransfer::writeButton(int index, const ButtonProfile& button,
                                               QString& failure) {
    const auto notSent = [&failure](const QString& path) {
        failure = QStringLiteral("could not write %1 to the device").arg(path);
        return false;
    };
    KeyModeConfig& modes = home_.keyModeConfig();
    auto mode = modes.writeKeyMode(index, button.mode);
    if (!co_await mode)
        co_return notSent(at(index, "mode"));
    if (button.loopInterval) {
        auto interval = modes.writeMacroLoopInterval(index, *button.loopInterval);
        if (!co_await interval)
            co_return notSent(at(index, "loopInterval"));
    }
    if (button.loopCount) {
        auto count = modes.writeMacroLoopCount(index, *button.loopCount);
        if (!co_await count)
            co_return notSent(at(index, "loopCount"));
    }
    step(at(index, "mode"));

    auto macroWrite = MacroSlotCopy::write(home_, index, {button.pressMacro, button.releaseMacro});
    const bool macrosSent = co_await macroWrite;
    // Written slot for slot, past the macro feature: what it read of this
    // button is no longer what the device holds.
    home_.macroConfig().forgetLists(index);
    if (!macrosSent)
        co_return notSent(at(index, "pressMacro"));
    step(at(index, "macros"));

    KeyLighting& light = home_.keyLighting();
    const LightingProfile& l = button.lighting;
    auto lightMode = light.writeRgbMode(index, l.mode);
    if (!co_await lightMode)
        co_return notSent(at(index, "lighting.mode"));
    auto color = light.sendRgbSetting(index, RgbColor::fromBytes(l.color));
    if (!co_await color)
        co_return notSent(at(index, "lighting.color"));
    auto brightness = light.writeRgbBrightness(index, l.brightness);
    if (!co_await brightness)
        co_return notSent(at(index, "lighting.brightness"));
    auto speed = light.writeRgbDelay(index, l.speed);
    if (!co_await speed)
        co_return notSent(at(index, "lighting.speed"));
    step(at(index, "lighting"));
    co_return true;
}

QCoro::Task<bool> ProfileTransfer::writeDevice(const Profile& profile, QString& failure) {
    DeviceSettings& device = home_.deviceSettings();
    const auto notSent = [&failure](const char* field) {
        failure =
            QStringLiteral("could not write device.%1 to the device").arg(QLatin1String(field));
        return false;
    };
    auto power = device.writeBlePower(profile.blePower);
    if (!co_await power)
        co_return notSent("blePower");
    auto name = device.writeBleName(profile.bleName);
    if (!co_await name)
        co_return notSent("bleName");
    auto shutdown = device.writeAutoShutdown(profile.autoShutdown);
    if (!co_await shutdown)
        co_return notSent("autoShutdown");
    if (profile.statusColors) {
        auto colors = home_.systemRgb().writeAllSystemRgb(*profile.statusColors);
        if (!co_await colors)
            co_return notSent("statusColors");
    }
    step(QStringLiteral("device"));
    co_return true;
}

} // namespace pttkeys
