// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/profile_changes.h"

#include "controller/choice_labels.h"
#include "controller/profile/profile_json.h"
#include "controller/translate.h"

#include <array>

namespace pttkeys {

namespace {

// Compares the device's profile with an incoming one and lists the differences as texts for before
// and after. profileChanges goes through the buttons first and the device-wide settings after
// them, which is also the order of the rows. Each pair of values passes through a Collector, which
// appends a row only where the two differ. Rows for device-wide settings carry button -1. An
// optional value missing from the incoming profile gives no row; one missing on the device shows
// as "not known".
QString labelOf(const auto& labels, int value) {
    // A value outside the table is shown as its number, so two unknown modes can still be told
    // apart.
    if (value >= 0 && value < static_cast<int>(labels.size()))
        return translated(labels[static_cast<std::size_t>(value)]);
    return QString::number(value);
}

QString stepsText(const std::vector<protocol::MacroEntry>& steps) {
    // Counts list entries, so an empty slot between steps counts as well.
    return translated("%1 steps").arg(steps.size());
}

// Appends to a vector it does not own, which has to outlive it.
class Collector {
public:
    explicit Collector(std::vector<ProfileChange>& out) : out_(out) {}

    void add(int button, const char* settingKey, const QString& before, const QString& after) {
        // The shown texts are compared, not the raw values, so a row never reads the same on both
        // sides.
        if (before != after)
            out_.push_back({button, translated(settingKey), before, after});
    }
    void addNumber(int button, const char* settingKey, std::int64_t before, std::int64_t after) {
        add(button, settingKey, QString::number(before), QString::number(after));
    }
    // A macro of the same length but other steps still reads as a change.
    void addMacro(int button, const char* settingKey,
                  const std::vector<protocol::MacroEntry>& before,
                  const std::vector<protocol::MacroEntry>& after) {
        // Compares the steps themselves, since equal counts say nothing about their content.
        if (before == after)
            return;
        const QString was = stepsText(before);
        QString becomes = stepsText(after);
        // Three steps replaced by three different ones read "3 steps" and "3 other steps".
        if (was == becomes)
            becomes = translated("%1 other steps").arg(after.size());
        out_.push_back({button, translated(settingKey), was, becomes});
    }
    // A value the device cannot report: what this tool last wrote, or "not
    // known".
    void addOptional(int button, const char* settingKey, const std::optional<std::int64_t>& before,
                     const std::optional<std::int64_t>& after) {
        // An apply writes a loop value only when the profile gives it, so without one nothing
        // changes.
        if (!after)
            return;
        // With no remembered value a row appears in any case, even if the device happens to hold
        // the same number.
        add(button, settingKey, before ? QString::number(*before) : translated("not known"),
            QString::number(*after));
    }

private:
    std::vector<ProfileChange>& out_;
};

void buttonChanges(Collector& changes, int index, const ButtonProfile& was,
                   const ButtonProfile& becomes) {
    // Setting names are passed as untranslated keys; the Collector translates them when it adds
    // the row.
    changes.add(index, "Work Mode", labelOf(kKeyModeLabels, was.mode),
                labelOf(kKeyModeLabels, becomes.mode));
    changes.addOptional(index, "Loop Interval (ms)", was.loopInterval, becomes.loopInterval);
    changes.addOptional(index, "Loop Count", was.loopCount, becomes.loopCount);
    changes.addMacro(index, "Press Macro", was.pressMacro, becomes.pressMacro);
    changes.addMacro(index, "Release Macro", was.releaseMacro, becomes.releaseMacro);
    const LightingProfile& light = was.lighting;
    const LightingProfile& next = becomes.lighting;
    changes.add(index, "Lighting effect", labelOf(kLightingEffectLabels, light.mode),
                labelOf(kLightingEffectLabels, next.mode));
    changes.add(index, "Color", ProfileJson::colorText(light.color),
                ProfileJson::colorText(next.color));
    changes.addNumber(index, "Brightness", light.brightness, next.brightness);
    changes.addNumber(index, "Color Change Speed (ms)", light.speed, next.speed);
}

void statusColorChanges(Collector& changes, const std::optional<protocol::SystemRgbConfig>& was,
                        const protocol::SystemRgbConfig& becomes) {
    using Field = std::uint32_t protocol::SystemRgbConfig::*;
    struct Light {
        const char* labelKey;
        Field field;
    };
    // Pairs each label with the member it describes, so one loop serves all the colours and a
    // further one needs only an entry here.
    constexpr std::array<Light, 4> kLights{{
        {"Bluetooth Connected", &protocol::SystemRgbConfig::btRgb},
        {"USB Connected", &protocol::SystemRgbConfig::usbRgb},
        {"Charging", &protocol::SystemRgbConfig::chargingRgb},
        {"Fully Charged", &protocol::SystemRgbConfig::fullChargeRgb},
    }};
    for (const Light& light : kLights)
        changes.add(-1, light.labelKey,
                    was ? ProfileJson::colorText((*was).*light.field) : translated("not known"),
                    ProfileJson::colorText(becomes.*light.field));
}

} // namespace

std::vector<ProfileChange> profileChanges(const Profile& device, const Profile& incoming) {
    std::vector<ProfileChange> out;
    Collector changes(out);
    // Only buttons present in both profiles are compared: with 4 on the device and 6 incoming,
    // indexes 0 to 3.
    const std::size_t count = std::min(device.buttons.size(), incoming.buttons.size());
    for (std::size_t i = 0; i < count; ++i)
        buttonChanges(changes, static_cast<int>(i), device.buttons[i], incoming.buttons[i]);
    // A profile without a name (the device's was cut where the tool cannot
    // show it) leaves the device's name alone.
    if (incoming.bleName)
        changes.add(-1, "BLE Name", device.bleName.value_or(translated("not known")),
                    *incoming.bleName);
    changes.addNumber(-1, "BLE Power", device.blePower, incoming.blePower);
    changes.addNumber(-1, "Auto Shutdown", device.autoShutdown, incoming.autoShutdown);
    // Checked before the dereference; the device's own colours may still be absent and are handled
    // per colour.
    if (incoming.statusColors)
        statusColorChanges(changes, device.statusColors, *incoming.statusColors);
    return out;
}

} // namespace pttkeys
