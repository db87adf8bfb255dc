// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/profile_check.h"

#include "controller/profile/profile_json.h"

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

} // namespace

std::optional<ProfileError> checkFitsDevice(const Profile& profile, int buttonCount, int macroLen) {
    if (profile.buttonCount != buttonCount)
        return ProfileError{QStringLiteral("device.buttonCount"),
                            QStringLiteral("the profile is for %1 buttons; this device has %2")
                                .arg(profile.buttonCount)
                                .arg(buttonCount)};
    if (profile.macroLen != macroLen)
        return ProfileError{QStringLiteral("device.macroLen"),
                            QStringLiteral("the profile is for %1 macro slots; this device has %2")
                                .arg(profile.macroLen)
                                .arg(macroLen)};
    return std::nullopt;
}

QStringList profileDifferences(const Profile& written, const Profile& read) {
    QStringList out;
    compare(QStringLiteral("device.buttonCount"), written.buttonCount, read.buttonCount, out);
    compare(QStringLiteral("device.macroLen"), written.macroLen, read.macroLen, out);
    compare(QStringLiteral("device.bleName"), written.bleName, read.bleName, out);
    compare(QStringLiteral("device.blePower"), written.blePower, read.blePower, out);
    compare(QStringLiteral("device.autoShutdown"), written.autoShutdown, read.autoShutdown, out);
    const std::size_t n = std::min(written.buttons.size(), read.buttons.size());
    for (std::size_t i = 0; i < n; ++i) {
        const ButtonProfile& w = written.buttons[i];
        const ButtonProfile& r = read.buttons[i];
        const QString at = QStringLiteral("buttons[%1].").arg(i);
        compare(at + QStringLiteral("mode"), w.mode, r.mode, out);
        compareMacro(at + QStringLiteral("pressMacro"), w.pressMacro, r.pressMacro, out);
        compareMacro(at + QStringLiteral("releaseMacro"), w.releaseMacro, r.releaseMacro, out);
        compare(at + QStringLiteral("lighting.mode"), w.lighting.mode, r.lighting.mode, out);
        compare(at + QStringLiteral("lighting.color"), ProfileJson::colorText(w.lighting.color),
                ProfileJson::colorText(r.lighting.color), out);
        compare(at + QStringLiteral("lighting.brightness"), w.lighting.brightness,
                r.lighting.brightness, out);
        compare(at + QStringLiteral("lighting.speed"), w.lighting.speed, r.lighting.speed, out);
    }
    return out;
}

} // namespace pttkeys
