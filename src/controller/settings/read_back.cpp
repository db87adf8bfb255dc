// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/settings/read_back.h"

#include "controller/home_controller.h"
#include "controller/logging.h"
#include "controller/settings/setting_operations.h"
#include "controller/translate.h"

#include <QStringList>
#include <cstring>

namespace pttkeys {

namespace {

// How the window names a setting the device can report.
const char* windowName(const Setting& setting) {
    struct Name {
        const char* id;
        const char* key;
    };
    // Keyed by the C++ id, not the command line name. The texts are translation keys that lineOf()
    // passes to translated().
    static constexpr Name kNames[] = {
        {"keyMode", "work mode"},
        {"rgbMode", "lighting mode"},
        {"rgbColor", "colour"},
        {"rgbBrightness", "brightness"},
        {"rgbSpeed", "lighting speed"},
        {"bleName", "Bluetooth name"},
        {"blePower", "Bluetooth power"},
        {"autoShutdown", "auto-shutdown"},
        {"macros", "macros"},
    };
    for (const Name& name : kNames)
        if (std::strcmp(setting.id, name.id) == 0)
            return name.key;
    // Each row marked reportable has an entry above; another setting would show its command line
    // name.
    return setting.name;
}

QString lineOf(const HomeController& home, const ReadBackDifference& found) {
    const SettingDifference& d = found.difference;
    QString what;
    // A step of zero or more points into one of the two macro lists and is counted from 1 for the
    // reader: step 0 of the press list reads "press macro, step 1".
    if (d.step >= 0)
        what = (d.releaseList ? translated("release macro, step %1")
                              : translated("press macro, step %1"))
                   .arg(d.step + 1);
    else
        what = translated(windowName(*d.setting));
    if (d.setting->scope == SettingScope::button)
        what = QStringLiteral("%1 %2").arg(home.buttonLabel(d.button), what);
    // Must come before the lines that quote values: readBack() fills in no written or read text
    // when there was no answer.
    if (!found.answered)
        return translated("%1: the device did not answer the read-back").arg(what);
    // A step's bytes are no words: the line says it differs.
    if (d.step >= 0)
        return translated("%1: the device reports another step than was written").arg(what);
    // All three texts go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a Bluetooth name containing "%3" would be taken for a marker.
    return translated("%1: written %2, the device reports %3").arg(what, d.written, d.read);
}

} // namespace

// The list is taken by value so that it lives in the coroutine's frame while reads are awaited.
// `home` is only referenced and must outlive the task.
QCoro::Task<std::vector<ReadBackDifference>> readBack(HomeController& home,
                                                      std::vector<WrittenSetting> written) {
    std::vector<ReadBackDifference> found;
    SettingFeatures features(home);
    for (const WrittenSetting& w : written) {
        // WrittenSetting carries the command line name, such as "rgb-mode", which is what
        // findSetting() compares.
        const Setting* setting = findSetting(QString::fromLatin1(w.setting));
        if (!setting || !setting->reportable)
            continue;
        // Awaited before the loop goes on, so there is one read at a time and the results keep the
        // order of `written`.
        auto reading = readSetting(*setting, features, w.button);
        const std::optional<SettingValue> read = co_await reading;
        // An empty optional means no answer, which differs from a value that is present but
        // unknown. It is recorded as a difference of its own and the remaining settings are still
        // read.
        if (!read) {
            logLine(QStringLiteral("read-back: %1: no answer").arg(setting->profilePath(w.button)));
            ReadBackDifference unanswered;
            unanswered.difference.setting = setting;
            unanswered.difference.button = w.button;
            unanswered.difference.path = setting->profilePath(w.button);
            unanswered.answered = false;
            found.push_back(std::move(unanswered));
            continue;
        }
        for (SettingDifference& d : settingDifferences(*setting, w.value, *read, w.button)) {
            // Logged before the move below, which may leave the texts of `d` empty.
            logLine(
                QStringLiteral("read-back: %1: wrote %2, read %3").arg(d.path, d.written, d.read));
            ReadBackDifference differs;
            differs.difference = std::move(d);
            found.push_back(std::move(differs));
        }
    }
    co_return found;
}

// Names are compared by their characters, not by pointer. The button must match as well, even for
// a device setting, where the number selects nothing.
bool concerns(const ReadBackDifference& found, const WrittenSetting& written) {
    return found.difference.button == written.button &&
           std::strcmp(found.difference.setting->name, written.setting) == 0;
}

QString describeReadBack(const HomeController& home,
                         const std::vector<ReadBackDifference>& differences) {
    QStringList lines;
    // No differences give an empty text, and the last line has no newline after it.
    for (const ReadBackDifference& found : differences)
        lines << lineOf(home, found);
    return lines.join(QLatin1Char('\n'));
}

} // namespace pttkeys
