// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/profile/profile_check.h"

#include "controller/profile/profile_json.h"
#include "controller/settings/profile_fields.h"
#include "controller/translate.h"

#include <QJsonValue>

namespace pttkeys {

namespace {

// Text form of one step, which compareMacro also uses to decide whether two steps are equal. Both
// dataLength and the real size of data bound the loop, so a length larger than the buffer reads
// nothing past its end. The mask makes -1 and 255 the same byte: data {-1, 4} with dataLength 1
// gives "[255]".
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
void compareMacro(const SettingDifference& where, const std::vector<protocol::MacroEntry>& written,
                  const std::vector<protocol::MacroEntry>& read,
                  std::vector<SettingDifference>& out) {
    // The longer list sets the count, so surplus steps on either side are listed too. With 3 steps
    // written and 2 read, index 2 compares the third step with "no step".
    const std::size_t n = std::max(written.size(), read.size());
    for (std::size_t i = 0; i < n; ++i) {
        const QString w = i < written.size() ? stepText(written[i]) : QStringLiteral("no step");
        const QString r = i < read.size() ? stepText(read[i]) : QStringLiteral("no step");
        if (w == r)
            continue;
        // Starts from a copy of `where`, so the setting, button and releaseList set by the caller
        // carry over to each differing step; only the step's own fields are filled in here.
        SettingDifference step = where;
        step.step = static_cast<int>(i);
        step.path = QStringLiteral("%1[%2]").arg(where.path).arg(i);
        step.written = w;
        step.read = r;
        out.push_back(std::move(step));
    }
}

// Texts and colours come out of valueJson as JSON strings and are used as they are; a number
// becomes plain decimal digits, so 300 reads "300".
QString valueText(const SettingValue& value) {
    const QJsonValue json = ProfileJson::valueJson(value);
    return json.isString() ? json.toString() : QString::number(json.toInteger());
}

// Used for the two counts of the device, which are plain fields of the profile and not entries of
// the setting table.
template <typename T>
void compare(const QString& path, const T& written, const T& read, QStringList& out) {
    if (written != read)
        out << QStringLiteral("%1: wrote %2, read %3").arg(path).arg(written).arg(read);
}

} // namespace

namespace {
// A count of the profile that is not the device's, in English and in the
// window's language.
ProfileError misfit(const char* path, const char* reasonKey, int inProfile, int onDevice) {
    // reasonKey serves both as the English text and as the translation key. Each text takes the
    // profile's count as %1 and the device's as %2, so the order of the two arguments matters.
    return ProfileError{QString::fromLatin1(path),
                        QString::fromLatin1(reasonKey).arg(inProfile).arg(onDevice),
                        translated(reasonKey).arg(inProfile).arg(onDevice)};
}
} // namespace

// Only the first mismatch is returned, buttons before macro slots; nullopt means both counts are
// equal. A smaller profile is refused just like a larger one.
std::optional<ProfileError> checkFitsDevice(const Profile& profile, int buttonCount, int macroLen) {
    if (profile.buttonCount != buttonCount)
        return misfit("device.buttonCount", "the profile is for %1 buttons; this device has %2",
                      profile.buttonCount, buttonCount);
    if (profile.macroLen != macroLen)
        return misfit("device.macroLen", "the profile is for %1 macro slots; this device has %2",
                      profile.macroLen, macroLen);
    return std::nullopt;
}

// Macro settings can give many entries, one for each differing step; any other type gives at most
// one, decided by comparing the text forms of the two values.
std::vector<SettingDifference> settingDifferences(const Setting& setting,
                                                  const SettingValue& written,
                                                  const SettingValue& read, int button) {
    std::vector<SettingDifference> out;
    SettingDifference where;
    where.setting = &setting;
    where.button = button;
    where.path = setting.profilePath(button);
    if (setting.type == SettingType::macros) {
        const MacroLists none;
        // A side whose value is not known counts as two empty lists, so each step of the other
        // side then shows up against "no step".
        const MacroLists w = isKnown(written) ? macrosOf(written) : none;
        const MacroLists r = isKnown(read) ? macrosOf(read) : none;
        const QString at = QStringLiteral("buttons[%1].").arg(button);
        where.path = at + QStringLiteral("pressMacro");
        compareMacro(where, w.press, r.press, out);
        where.path = at + QStringLiteral("releaseMacro");
        where.releaseList = true;
        // Path and releaseList are changed only after the press list is done, because compareMacro
        // copies `where` into the entries it adds.
        compareMacro(where, w.release, r.release, out);
        return out;
    }
    where.written = valueText(written);
    where.read = valueText(read);
    if (where.written != where.read)
        out.push_back(std::move(where));
    return out;
}

QStringList profileDifferences(const Profile& written, const Profile& read) {
    QStringList out;
    // Asks for the written value first, then lets settingDifferences do the comparing and turns
    // each entry into one line. A macro setting can therefore add several lines.
    const auto add = [&out](const Setting& setting, const Profile& w, const Profile& r,
                            int button) {
        // What the profile left out was not written.
        if (!isKnown(profileValue(setting, w, button)))
            return;
        for (const SettingDifference& d :
             settingDifferences(setting, profileValue(setting, w, button),
                                profileValue(setting, r, button), button))
            out << QStringLiteral("%1: wrote %2, read %3").arg(d.path, d.written, d.read);
    };
    // The counts come first and are always compared, whatever the setting table holds.
    compare(QStringLiteral("device.buttonCount"), written.buttonCount, read.buttonCount, out);
    compare(QStringLiteral("device.macroLen"), written.macroLen, read.macroLen, out);
    // What the device reports is compared; what it cannot report was only
    // sent, and its read-back would be what this tool remembers sending.
    for (const Setting& setting : settingTable()) {
        if (!setting.reportable)
            continue;
        // A device setting is compared once; the 0 only fills the button parameter.
        if (setting.scope == SettingScope::device) {
            add(setting, written, read, 0);
            continue;
        }
        // Stops at the shorter list, so neither profile is asked for a button it does not have.
        const std::size_t n = std::min(written.buttons.size(), read.buttons.size());
        for (std::size_t i = 0; i < n; ++i)
            add(setting, written, read, static_cast<int>(i));
    }
    return out;
}

} // namespace pttkeys
