// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/profile/profile.h"
#include "controller/settings/setting_value.h"

#include <QByteArray>
#include <QJsonValue>
#include <variant>

namespace pttkeys {

// The file form of a profile: one JSON document marked with its format and
// version. Reading checks every field's type and range and names the first
// wrong one; keys it does not know are ignored, so later versions can add
// fields that this one skips.
class ProfileJson {
public:
    static constexpr int kVersion = 1;
    static QString formatName() { return QStringLiteral("pttkeys-profile"); }

    static QByteArray write(const Profile& profile);
    // The profile, or the first field that is wrong.
    static std::variant<Profile, ProfileError> read(const QByteArray& json);

    // One button's two macros in the profile's form, {"pressMacro": [...],
    // "releaseMacro": [...]}, for reading and writing them on their own.
    struct Macros {
        std::vector<protocol::MacroEntry> press;
        std::vector<protocol::MacroEntry> release;
    };
    static QByteArray writeMacros(const Macros& macros);
    static std::variant<Macros, ProfileError> readMacros(const QByteArray& json, int macroLen);

    // A setting's value as a profile writes it: numbers, texts, "#RRGGBB",
    // {"pressMacro": [...], "releaseMacro": [...]}, the four status colours.
    static QJsonValue valueJson(const SettingValue& value);
    // Colours travel as "#RRGGBB".
    static QString colorText(protocol::RgbBytes color);
    static QString colorText(std::uint32_t rgb);
    static std::optional<protocol::RgbBytes> parseColor(const QString& text);
};

} // namespace pttkeys
