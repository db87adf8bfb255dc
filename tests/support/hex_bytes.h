// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// "72 73 aa 13" -> bytes, so expected frames read like the device traces
// they come from. A frame shorter than `padTo` is filled with zeros.
inline std::vector<std::uint8_t> hexBytes(std::string_view text, std::size_t padTo = 0) {
    std::vector<std::uint8_t> bytes;
    std::string token;
    auto flush = [&] {
        if (token.empty())
            return;
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(token, nullptr, 16)));
        token.clear();
    };
    for (char c : text) {
        if (c == ' ')
            flush();
        else
            token += c;
    }
    flush();
    if (bytes.size() < padTo)
        bytes.resize(padTo, 0);
    return bytes;
}
