// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/profile_transfer.h"

#include "controller/features/device_settings.h"
#include "controller/features/key_lighting.h"
#include "controller/features/key_mode_config.h"
#include "controller/features/macro_config.h"
#include "controller/features/system_rgb.h"
#include "controller/home_controller.h"
#include "controller/logging.h"
#include "controller/profile/profile_check.h"

namespace pttkeys {

namespace {

// Puts the current button back however the walk over the buttons ends.
struct ButtonRestore {
    HomeController& home;
    int button;
    ~ButtonRestore() { home.currentButton.set(button); }
};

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
    if (home_.productType() != 6)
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
    co_return co_await reading;
}

QCoro::Task<ProfileTransfer::DumpResult> ProfileTransfer::readAll() {
    ButtonRestore restore{home_, home_.currentButton()};
    Profile profile;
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
    co_return DumpResult{std::move(profile), QString()};
}

QCoro::Task<bool> ProfileTransfer::readButton(int index, ButtonProfile& button, QString& failure) {
    home_.currentButton.set(index);
    const auto noReply = [&failure](const QString& path) {
        failure = QStringLiteral("no reply from the device for %1").arg(path);
        return false;
    };
    KeyModeConfig& modes = home_.keyModeConfig();
    auto mode = modes.readKeyMode();
    if (!co_await mode)
        co_return noReply(at(index, "mode"));
    button.mode = modes.keyMode();
    step(at(index, "mode"));

    MacroConfig& macros = home_.macroConfig();
    auto macroRead = macros.readMacroData();
    // A skipped slot may have held a step: a copy without it is no copy.
    if (!co_await macroRead || !macros.lastReadComplete())
        co_return noReply(at(index, "pressMacro"));
    button.pressMacro = macros.pressMacroEntries();
    button.releaseMacro = macros.releaseMacroEntries();
    step(at(index, "macros"));

    // Each value is taken as soon as its read is back: a read another part
    // of the program queues meanwhile may store another button's value.
    KeyLighting& light = home_.keyLighting();
    auto lightMode = light.readRgbMode();
    if (!co_await lightMode)
        co_return noReply(at(index, "lighting.mode"));
    button.lighting.mode = light.rgbMode();
    auto color = light.getRgbSetting();
    if (!co_await color)
        co_return noReply(at(index, "lighting.color"));
    button.lighting.color = light.rgbColor().toBytes();
    auto brightness = light.readRgbBrightness();
    if (!co_await brightness)
        co_return noReply(at(index, "lighting.brightness"));
    button.lighting.brightness = light.rgbBrightness();
    auto speed = light.readRgbDelay();
    if (!co_await speed)
        co_return noReply(at(index, "lighting.speed"));
    button.lighting.speed = light.rgbDelay();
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
    profile.blePower = device.blePower();
    auto name = device.readBleName();
    if (!co_await name)
        co_return noReply("bleName");
    profile.bleName = device.bleName();
    auto shutdown = device.readAutoShutdown();
    if (!co_await shutdown)
        co_return noReply("autoShutdown");
    profile.autoShutdown = device.autoShutdown();
    step(QStringLiteral("device"));
    co_return true;
}

QCoro::Task<ProfileTransfer::ApplyResult> ProfileTransfer::apply(Profile profile) {
    if (const auto error = check(profile))
        co_return ApplyResult{Outcome::refused, error->message(), {}};
    done_ = 0;
    // Writing, the flash store, then the read-back.
    total_ = 2 * (profile.buttonCount * kStepsPerButton + 1) + 1;
    QString failure;
    {
        ButtonRestore restore{home_, home_.currentButton()};
        for (int b = 0; b < profile.buttonCount; ++b) {
            auto writing = writeButton(b, profile.buttons[static_cast<std::size_t>(b)], failure);
            if (!co_await writing)
                co_return ApplyResult{Outcome::deviceError, failure, {}};
        }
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
    home_.currentButton.set(index);
    const auto notSent = [&failure](const QString& path) {
        failure = QStringLiteral("could not write %1 to the device").arg(path);
        return false;
    };
    KeyModeConfig& modes = home_.keyModeConfig();
    modes.setKeyMode(button.mode);
    auto mode = modes.writeKeyMode();
    if (!co_await mode)
        co_return notSent(at(index, "mode"));
    if (button.loopInterval) {
        modes.setMacroLoopInterval(*button.loopInterval);
        auto interval = modes.writeMacroLoopInterval();
        if (!co_await interval)
            co_return notSent(at(index, "loopInterval"));
    }
    if (button.loopCount) {
        modes.setMacroLoopCount(*button.loopCount);
        auto count = modes.writeMacroLoopCount();
        if (!co_await count)
            co_return notSent(at(index, "loopCount"));
    }
    step(at(index, "mode"));

    MacroConfig& macros = home_.macroConfig();
    macros.replaceMacroEntries(button.pressMacro, button.releaseMacro);
    auto macroWrite = macros.writeMacroLists();
    if (!co_await macroWrite)
        co_return notSent(at(index, "pressMacro"));
    step(at(index, "macros"));

    KeyLighting& light = home_.keyLighting();
    light.setRgbMode(button.lighting.mode);
    light.setRgbColor(RgbColor::fromBytes(button.lighting.color));
    light.setRgbBrightness(button.lighting.brightness);
    light.setRgbDelay(button.lighting.speed);
    auto lightMode = light.writeRgbMode();
    if (!co_await lightMode)
        co_return notSent(at(index, "lighting.mode"));
    auto color = light.sendRgbSetting();
    if (!co_await color)
        co_return notSent(at(index, "lighting.color"));
    auto brightness = light.writeRgbBrightness();
    if (!co_await brightness)
        co_return notSent(at(index, "lighting.brightness"));
    auto speed = light.writeRgbDelay();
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
    device.setBlePower(profile.blePower);
    auto power = device.writeBlePower();
    if (!co_await power)
        co_return notSent("blePower");
    auto name = device.writeBleName(profile.bleName);
    if (!co_await name)
        co_return notSent("bleName");
    device.autoShutdown.set(profile.autoShutdown);
    auto shutdown = device.writeAutoShutdown();
    if (!co_await shutdown)
        co_return notSent("autoShutdown");
    if (profile.statusColors) {
        SystemRgb& status = home_.systemRgb();
        const protocol::SystemRgbConfig& c = *profile.statusColors;
        status.setColor(&protocol::SystemRgbConfig::btRgb, c.btRgb);
        status.setColor(&protocol::SystemRgbConfig::usbRgb, c.usbRgb);
        status.setColor(&protocol::SystemRgbConfig::chargingRgb, c.chargingRgb);
        status.setColor(&protocol::SystemRgbConfig::fullChargeRgb, c.fullChargeRgb);
        auto colors = status.writeAllSystemRgb();
        if (!co_await colors)
            co_return notSent("statusColors");
    }
    step(QStringLiteral("device"));
    co_return true;
}

} // namespace pttkeys
