// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/interface_vendor_id.h"

#include <cstddef>
#include <string>

namespace pttkeys {

namespace {

int hexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

// The hexadecimal digits from `start` on, until the first other character.
std::wstring_view hexRun(std::wstring_view text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size() && hexDigit(text[end]) >= 0)
        ++end;
    return text.substr(start, end - start);
}

std::uint16_t valueOf(std::wstring_view digits) {
    unsigned value = 0;
    for (const wchar_t c : digits)
        value = value * 16 + static_cast<unsigned>(hexDigit(c));
    return static_cast<std::uint16_t>(value);
}

} // namespace

std::optional<std::uint16_t> vendorIdFromInterfaceName(std::wstring_view name) {
    // Windows writes these names in upper case, but it is not promised.
    std::wstring upper(name);
    for (wchar_t& c : upper)
        if (c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
    const std::wstring_view text(upper);

    // USB: exactly four digits.
    if (const std::size_t at = text.find(L"VID_"); at != std::wstring_view::npos) {
        const std::wstring_view digits = hexRun(text, at + 4);
        if (digits.size() == 4)
            return valueOf(digits);
    }
    // Bluetooth: the id's source in two or four digits, then the id.
    if (const std::size_t at = text.find(L"VID&"); at != std::wstring_view::npos) {
        const std::wstring_view digits = hexRun(text, at + 4);
        if (digits.size() == 6 || digits.size() == 8)
            return valueOf(digits.substr(digits.size() - 4));
    }
    return std::nullopt;
}

} // namespace pttkeys
