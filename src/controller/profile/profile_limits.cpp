// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/profile_limits.h"

#include <algorithm>

namespace pttkeys {

std::optional<QString> ProfileLimits::bleNameProblem(const QString& name) {
    for (const QChar c : name) {
        const char16_t unit = c.unicode();
        if (unit > 0xFF)
            return QStringLiteral("holds \"%1\", which the device cannot store (Latin-1 only)")
                .arg(c);
        if (isControl(unit))
            return QStringLiteral("holds the control character U+%1; a name is printable text")
                .arg(QString::number(unit, 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    if (name.size() > kMaxBleNameLength)
        return QStringLiteral("is %1 characters long; the device stores at most %2")
            .arg(name.size())
            .arg(kMaxBleNameLength);
    return std::nullopt;
}

void ProfileLimits::clampRead(Profile& profile) {
    for (ButtonProfile& button : profile.buttons) {
        button.mode = std::clamp(button.mode, 0, kMaxMode);
        for (auto* list : {&button.pressMacro, &button.releaseMacro})
            for (protocol::MacroEntry& step : *list) {
                step.reportId = std::clamp(step.reportId, 0, kMaxReportId);
                step.delayMs = std::clamp<std::int64_t>(step.delayMs, 0, kMaxDelay);
                if (step.data.size() > static_cast<std::size_t>(kMaxStepBytes))
                    step.data.resize(static_cast<std::size_t>(kMaxStepBytes));
                for (int& byte : step.data)
                    byte &= 0xFF;
                step.dataLength = static_cast<int>(step.data.size());
            }
        LightingProfile& light = button.lighting;
        light.mode = std::clamp(light.mode, 0, kMaxMode);
        light.brightness = std::clamp(light.brightness, kMinBrightness, kMaxBrightness);
        light.speed = std::clamp(light.speed, kMinSpeed, kMaxSpeed);
    }
    QString name;
    for (const QChar c : profile.bleName)
        if (c.unicode() <= 0xFF && !isControl(c.unicode()))
            name += c;
    profile.bleName = name.left(kMaxBleNameLength);
    profile.blePower = std::clamp(profile.blePower, kMinBlePower, kMaxBlePower);
    profile.autoShutdown =
        static_cast<int>(std::clamp<long long>(profile.autoShutdown, 0, kMaxAutoShutdown));
}

} // namespace pttkeys
