// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/profile/profile_check.h"
#include "controller/settings/written_setting.h"

#include <QCoroTask>
#include <QString>
#include <vector>

namespace pttkeys {

class HomeController;

// What the device reported of a setting a save wrote, where it is not what
// was written. `answered` is false when the device did not answer the read.
struct ReadBackDifference {
    SettingDifference difference;
    bool answered = true;
};

// Reads back every written setting the device can report, one after the
// other behind the save's own frames, and compares each with what was
// written the way `pttkeys-cli apply` does. Settings the device cannot
// report are not read.
QCoro::Task<std::vector<ReadBackDifference>> readBack(HomeController& home,
                                                      std::vector<WrittenSetting> written);

// Whether a difference concerns this written setting.
bool concerns(const ReadBackDifference& found, const WrittenSetting& written);

// "Key 2 colour: written #112233, the device reports #FFFFFF", one line per
// difference, in the interface's language.
QString describeReadBack(const HomeController& home,
                         const std::vector<ReadBackDifference>& differences);

} // namespace pttkeys
