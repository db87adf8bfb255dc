// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/profile_check.h"

#include "controller/profile/profile_json.h"
#include "controller/settings/profile_fields.h"
#include "controller/translate.h"

#include <QJsonValue>

namespace pttkeys {

namespace {

QString stepText(const protocol::MacroEntry& step) {
    QStringList bytes;
    for (int b = 0; b < step.dataLength && b < static_cast<int>(step.data.size()); ++b)
        bytes << QString::number(step.data[static_cast<std::size_t>(b)] & 0xFF);
    return QStringLiteral("report %1, %2 ms, [%3]")
        .arg(step.reportId)
        .arg(step.delayMs)
        .arg(bytes.join(QLatin1Char(',')));
}

// Lists compared step by step, by what the device plays: report, delay and
// bytes (the slot follows from the position).
void compareMacro(const QString& path, const std::vector<protocol::MacroEntry>& written,
                  const std::vector<protocol::MacroEntry>& read, QStringList& out) {
    const std::size_t n = std::max(written.size(), read.size());
    for (std::size_t i = 0; i < n; ++i) {
        const QString w = i < written.size() ? stepText(written[i]) : QStringLiteral("no step");
        const QString r = i < read.size() ? stepText(read[i]) : QStringLiteral("no step");
        if (w != r)
            out << QStringLiteral("%1[%2]: wrote %3, read %4").arg(path).arg(i).arg(w, r);
    }
}

template <typename T>
void compare(const QString& path, const T& written, const T& read, QStringList& out) {
    if (written != read)
        out << QStringLiteral("%1: wrote %2, read %3").arg(path).arg(written).arg(read);
}

// One setting as written and as read back; the macros step by step.
void compareSetting(const Setting& setting, const Profile& written, const Profile& read, int button,
                    QStringList& out) {
    const SettingValue w = profileValue(setting, written, button);
    const SettingValue r = profileValue(setting, read, button);
    if (setting.type == SettingType::macros) {
        const QString at = QStringLiteral("buttons[%1].").arg(button);
        compareMacro(at + QStringLiteral("pressMacro"), macrosOf(w).press, macrosOf(r).press, out);
        compareMacro(at + QStringLiteral("releaseMacro"), macrosOf(w).release, macrosOf(r).release,
                     out);
        return;
    }
    const auto text = [](const SettingValue& value) {
        const QJsonValue json = ProfileJson::valueJson(value);
        return json.isString() ? json.toString() : QString::number(json.toInteger());
    };
    compare(setting.profilePath(button), text(w), text(r), out);
}

} // namespace

namespace {
// A count of the profile that is not the device's, in English and in the
// window's language.
ProfileError misfit(const char* path, const char* reasonKey, int inProfile, int onDevice) {
    return ProfileError{QString::fromLatin1(path),
                        QString::fromLatin1(reasonKey).arg(inProfile).arg(onDevice),
                        translated(reasonKey).arg(inProfile).arg(onDevice)};
}
} // namespace

std::optional<ProfileError> checkFitsDevice(const Profile& profile, int buttonCount, int macroLen) {
    if (profile.buttonCount != buttonCount)
        return misfit("device.buttonCount", "the profile is for %1 buttons; this device has %2",
                      profile.buttonCount, buttonCount);
    if (profile.macroLen != macroLen)
        return misfit("device.macroLen", "the profile is for %1 macro slots; this device has %2",
                      profile.macroLen, macroLen);
    return std::nullopt;
}

QStringList profileDifferences(const Profile& written, const Profile& read) {
    QStringList out;
    compare(QStringLiteral("device.buttonCount"), written.buttonCount, read.buttonCount, out);
    compare(QStringLiteral("device.macroLen"), written.macroLen, read.macroLen, out);
    // What the device reports is compared; what it cannot report was only
    // sent, and its read-back would be what this tool remembers sending.
    for (const Setting& setting : settingTable()) {
        if (!setting.reportable)
            continue;
        if (setting.scope == SettingScope::device) {
            compareSetting(setting, written, read, 0, out);
            continue;
        }
        const std::size_t n = std::min(written.buttons.size(), read.buttons.size());
        for (std::size_t i = 0; i < n; ++i)
            compareSetting(setting, written, read, static_cast<int>(i), out);
    }
    return out;
}

} // namespace pttkeys
