// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/settings/profile_fields.h"

#include <cstring>

namespace pttkeys {

namespace {

// The two list members of a button, as the macros row names them.
struct MacroFields {
    // References, so put() changes the button's own lists through this struct. A copy of the
    // struct still refers to the same two lists.
    std::vector<protocol::MacroEntry>& press;
    std::vector<protocol::MacroEntry>& release;
};

// The row macros call get() and put() on the member itself, so its C++ type picks the overload. A
// row whose member has a new type needs one of each here.
SettingValue get(int field) {
    return settingValue(field);
}
SettingValue get(const std::optional<std::int64_t>& field) {
    return settingValue(field);
}
SettingValue get(const std::optional<QString>& field) {
    return settingValue(field);
}
SettingValue get(protocol::RgbBytes field) {
    return field;
}
SettingValue get(const MacroFields& field) {
    return MacroLists{field.press, field.release};
}
SettingValue get(const std::optional<protocol::SystemRgbConfig>& field) {
    return settingValue(field);
}

// A plain member has no empty state: an unknown value makes numberOf() throw
// std::bad_variant_access. The optional overloads below test isKnown() first and clear the member
// instead.
void put(int& field, const SettingValue& value) {
    field = numberOf<int>(value);
}
void put(std::optional<std::int64_t>& field, const SettingValue& value) {
    field = isKnown(value) ? std::optional(numberOf<std::int64_t>(value)) : std::nullopt;
}
void put(std::optional<QString>& field, const SettingValue& value) {
    field = isKnown(value) ? std::optional(textOf(value)) : std::nullopt;
}
void put(protocol::RgbBytes& field, const SettingValue& value) {
    field = colorOf(value);
}
// Taken by value because the macros row builds its MacroFields on the spot, and a temporary cannot
// bind to a non-const reference. The moves still end up in the profile.
void put(MacroFields field, const SettingValue& value) {
    MacroLists lists = macrosOf(value);
    field.press = std::move(lists.press);
    field.release = std::move(lists.release);
}
void put(std::optional<protocol::SystemRgbConfig>& field, const SettingValue& value) {
    field = isKnown(value) ? std::optional(statusColorsOf(value)) : std::nullopt;
}

// The object a row's member lives in.
template <SettingScope scope> auto& holder(Profile& profile, int button) {
    // The branch must be chosen at compile time: the two return different types, which one deduced
    // return type could not cover. A device row never looks at `button`.
    if constexpr (scope == SettingScope::device)
        return profile;
    else
        return profile.buttons.at(static_cast<std::size_t>(button));
}

bool is(const Setting& setting, const char* id) {
    return std::strcmp(setting.id, id) == 0;
}

} // namespace

SettingValue profileValue(const Setting& setting, const Profile& profile, int button) {
    // Read only: the rows name members of a writable profile.
    Profile& readable = const_cast<Profile&>(profile);
// Each row becomes one id test with `p` set to the object its field expression starts from. For
// rgbSpeed and button 2, `p` is buttons.at(2) and the result is get(p.lighting.speed). The
// trailing `...` swallows the row's read, value and write, so the features they name are not
// needed here.
#define PTTKEYS_SETTING(id, name, scope, type, accepted, held, key, reportable, help, kept, field, \
                        ...)                                                                       \
    if (is(setting, #id)) {                                                                        \
        auto& p = holder<SettingScope::scope>(readable, button);                                   \
        return get(field);                                                                         \
    }
#include "controller/settings/setting_rows.h"
#undef PTTKEYS_SETTING
    // Reached only when the id is in no row; the caller then gets the same unknown value as for an
    // empty optional member.
    return {};
}

void setProfileValue(const Setting& setting, Profile& profile, int button,
                     const SettingValue& value) {
// The same expansion on the writable profile. An id that is in no row leaves the profile
// unchanged.
#define PTTKEYS_SETTING(id, name, scope, type, accepted, held, key, reportable, help, kept, field, \
                        ...)                                                                       \
    if (is(setting, #id)) {                                                                        \
        auto& p = holder<SettingScope::scope>(profile, button);                                    \
        put(field, value);                                                                         \
        return;                                                                                    \
    }
#include "controller/settings/setting_rows.h"
#undef PTTKEYS_SETTING
}

} // namespace pttkeys
