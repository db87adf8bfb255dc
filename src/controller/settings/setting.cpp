// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/settings/setting.h"

#include "controller/profile/profile_limits.h"

namespace pttkeys {

namespace {

using Limits = ProfileLimits;

// Only the description of each row; its operations and profile field are
// expanded where they are used (setting_operations.cpp, profile_fields.cpp),
// so this file needs nothing but Qt Core.
#define PTTKEYS_PAIR(first, second) first, second
// A range arrives from its row in parentheses, as (0, 3), so that its comma does not split the
// macro's arguments. Putting PTTKEYS_PAIR in front turns it into a macro call that yields 0, 3 for
// SettingRange. The initialisers are positional and must follow the member order of Setting.
constexpr Setting kSettings[] = {
#define PTTKEYS_SETTING(id, name, scope, type, accepted, held, key, reportable, help, ...)         \
    {#id,                                                                                          \
     name,                                                                                         \
     SettingScope::scope,                                                                          \
     SettingType::type,                                                                            \
     SettingRange{PTTKEYS_PAIR accepted},                                                          \
     SettingRange{PTTKEYS_PAIR held},                                                              \
     key,                                                                                          \
     reportable,                                                                                   \
     help},
#include "controller/settings/setting_rows.h"
#undef PTTKEYS_SETTING
};
#undef PTTKEYS_PAIR

} // namespace

QString Setting::profilePath(int button) const {
    const QString key = QString::fromLatin1(profileKey);
    if (scope == SettingScope::device)
        return QStringLiteral("device.") + key;
    // The index is written as given, counted from zero and not checked.
    const QString at = QStringLiteral("buttons[%1]").arg(button);
    return at + QLatin1Char('.') + (key.isEmpty() ? QStringLiteral("macros") : key);
}

// The span views a static array, so it and the pointers from findSetting() stay valid for the
// whole run.
std::span<const Setting> settingTable() {
    return kSettings;
}

// An exact, case-sensitive match on the command line name: "rgb-mode" is found, while the id
// "rgbMode" gives null.
const Setting* findSetting(const QString& name) {
    for (const Setting& setting : kSettings)
        if (name == QLatin1String(setting.name))
            return &setting;
    return nullptr;
}

} // namespace pttkeys
