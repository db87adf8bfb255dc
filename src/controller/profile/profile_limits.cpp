// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/profile_limits.h"

#include "controller/settings/profile_fields.h"

#include <algorithm>

namespace pttkeys {

// Returns the first problem as the end of a sentence, to be read after the field's path, or
// nullopt for a name that can be stored. An empty name has no problem. Characters are checked
// before the length, so a name that is both too long and not ASCII is refused for its character.
std::optional<QString> ProfileLimits::bleNameProblem(const QString& name) {
    for (const QChar c : name) {
        const char16_t unit = c.unicode();
        if (unit > 0x7F)
            return QStringLiteral(
                       "holds \"%1\", which the device cannot store (ASCII letters, digits and "
                       "signs only)")
                .arg(c);
        // The code is padded to four hex digits: a tab, 9, is shown as U+0009.
        if (isControl(unit))
            return QStringLiteral("holds the control character U+%1; a name is printable text")
                .arg(QString::number(unit, 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    // Only ASCII is left at this point, so the number of characters is also the number of bytes.
    if (name.size() > kMaxBleNameLength)
        return QStringLiteral("is %1 characters long; the device stores at most %2")
            .arg(name.size())
            .arg(kMaxBleNameLength);
    return std::nullopt;
}

namespace {

// Changes values in place and never removes a step, so the positions of the steps, which stand for
// their slots, stay the same.
void clampMacro(std::vector<protocol::MacroEntry>& list) {
    using Limits = ProfileLimits;
    for (protocol::MacroEntry& step : list) {
        step.reportId = std::clamp(step.reportId, 0, Limits::kMaxReportId);
        step.delayMs = std::clamp<std::int64_t>(step.delayMs, 0, Limits::kMaxDelay);
        if (step.data.size() > static_cast<std::size_t>(Limits::kMaxStepBytes))
            step.data.resize(static_cast<std::size_t>(Limits::kMaxStepBytes));
        for (int& byte : step.data)
            byte &= 0xFF;
        // Set last, so that it counts the bytes left after the cut.
        step.dataLength = static_cast<int>(step.data.size());
    }
}

// One setting as the device reported it, brought into what a profile holds.
SettingValue clamped(const Setting& setting, SettingValue value) {
    // Unknown must stay unknown; the std::get calls below would throw on a value of another type.
    if (!isKnown(value))
        return value;
    switch (setting.type) {
    case SettingType::number:
        return std::clamp(std::get<std::int64_t>(value), setting.held.min, setting.held.max);
    case SettingType::text: {
        QString kept;
        // Unwanted characters are dropped before the cut, so they do not use up any of the allowed
        // length.
        for (const QChar c : std::get<QString>(value))
            if (c.unicode() <= 0xFF && !ProfileLimits::isControl(c.unicode()))
                kept += c;
        return kept.left(static_cast<qsizetype>(setting.held.max));
    }
    case SettingType::macros: {
        MacroLists lists = macrosOf(value);
        clampMacro(lists.press);
        clampMacro(lists.release);
        return lists;
    }
    case SettingType::color:
    case SettingType::statusColors:
        break;
    }
    return value;
}

} // namespace

// Adjusts values instead of refusing them as read() does. Each setting is fetched, clamped and
// stored back in the same place, with limits from the same table that readSetting uses.
void ProfileLimits::clampRead(Profile& profile) {
    for (const Setting& setting : settingTable()) {
        if (setting.scope == SettingScope::device) {
            setProfileValue(setting, profile, 0,
                            clamped(setting, profileValue(setting, profile, 0)));
            continue;
        }
        // Goes by the buttons actually present, so a profile without buttons has only its device
        // settings adjusted.
        for (int b = 0; b < static_cast<int>(profile.buttons.size()); ++b)
            setProfileValue(setting, profile, b,
                            clamped(setting, profileValue(setting, profile, b)));
    }
}

} // namespace pttkeys
