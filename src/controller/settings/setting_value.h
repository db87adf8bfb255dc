// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/key_lighting.h"
#include "protocol/macro_entry.h"
#include "protocol/system_rgb_config.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace pttkeys {

// A button's two macro lists: steps in list order.
struct MacroLists {
    std::vector<protocol::MacroEntry> press;
    std::vector<protocol::MacroEntry> release;

    bool operator==(const MacroLists&) const = default;
};

// The value of one setting, of its row's type; nothing (monostate) where it
// is not known, such as a value the device cannot report and this tool
// never wrote.
using SettingValue = std::variant<std::monostate, std::int64_t, QString, protocol::RgbBytes,
                                  MacroLists, protocol::SystemRgbConfig>;

inline bool isKnown(const SettingValue& value) {
    return !std::holds_alternative<std::monostate>(value);
}

// Into a value: whole numbers, texts, colours, lists; an optional one is
// nothing when empty.
inline SettingValue settingValue(int number) {
    return std::int64_t{number};
}
inline SettingValue settingValue(std::int64_t number) {
    return number;
}
inline SettingValue settingValue(const QString& text) {
    return text;
}
inline SettingValue settingValue(protocol::RgbBytes color) {
    return color;
}
inline SettingValue settingValue(const MacroLists& lists) {
    return lists;
}
inline SettingValue settingValue(const protocol::SystemRgbConfig& colors) {
    return colors;
}
template <typename T> SettingValue settingValue(const std::optional<T>& maybe) {
    return maybe ? settingValue(*maybe) : SettingValue{};
}

// Out of a value of the row's type (checked before it gets here).
template <typename T> T numberOf(const SettingValue& value) {
    return static_cast<T>(std::get<std::int64_t>(value));
}
inline QString textOf(const SettingValue& value) {
    return std::get<QString>(value);
}
inline protocol::RgbBytes colorOf(const SettingValue& value) {
    return std::get<protocol::RgbBytes>(value);
}
inline MacroLists macrosOf(const SettingValue& value) {
    return std::get<MacroLists>(value);
}
inline protocol::SystemRgbConfig statusColorsOf(const SettingValue& value) {
    return std::get<protocol::SystemRgbConfig>(value);
}

} // namespace pttkeys
