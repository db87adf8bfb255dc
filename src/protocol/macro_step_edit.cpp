// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/macro_step_edit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pttkeys::protocol {

namespace {
// Converts between what a macro form shows (delay text, pixels, signed movement, hex text) and the
// integers kept in a `MacroEntry`. Input is brought into range or replaced by a fallback instead
// of raising an error, so a form can pass on whatever was typed. The functions share no state;
// only `_ensureLength` and `setAbsoluteCoordinate` change a step, and they do so in place. Pixel
// scaling in both directions goes through `roundHalfAway`.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::size_t asIndex(int n) {
    return static_cast<std::size_t>(std::clamp(n, 1, kMaxMacroData));
}

// Halves round away from zero, so a value scaled there and back is the one typed.
long long roundHalfAway(double value) {
    return static_cast<long long>(std::round(value));
}
} // namespace

void _ensureLength(MacroEntry& entry, int n) {
    // The floor of 0 stops a negative n from turning into a huge unsigned size. With three
    // elements and n = 0, `asIndex` still leaves one.
    if (entry.data.size() > static_cast<std::size_t>(std::max(n, 0)))
        entry.data.resize(asIndex(n));
    // Compared as signed numbers, so a negative n ends the loop at once.
    while (static_cast<long long>(entry.data.size()) < n)
        entry.data.push_back(0);
    entry.dataLength = std::clamp(n, 1, kMaxMacroData);
}

int formDataLength(int reportId) {
    switch (reportId) {
    case kReportKeyboard:
        return 8;
    case kReportAbsoluteMouse:
        return 6;
    case kReportRelativeMouse:
        return 4;
    default:
        return 2;
    }
}

std::int64_t clampDelayMs(long long delayMs) {
    return std::clamp<long long>(delayMs, kMinMacroDelayMs, kMaxMacroDelayMs);
}

std::int64_t parseDelayText(std::string_view text) {
    constexpr std::int64_t kUnreadable = 100;
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return kUnreadable;
    // A non-blank character was found above, so the search from the end succeeds as well.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const bool negative = text.front() == '-';
    // One sign at most is removed: "--5" then fails the digit test, and a lone "+" leaves nothing;
    // both give 100.
    if (text.front() == '-' || text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return kUnreadable;
    // Digits past the largest delay cannot make it smaller: stop counting.
    long long value = 0;
    // Capping at one above the largest delay also keeps the multiplication from overflowing,
    // however many digits follow.
    for (char c : text)
        value = std::min<long long>(value * 10 + (c - '0'), kMaxMacroDelayMs + 1);
    // A negative number is readable, so "-5" becomes the minimum 10, not the fallback 100.
    return clampDelayMs(negative ? -value : value);
}

int clampRelative(long long value) {
    return static_cast<int>(std::clamp<long long>(value, -kMaxRelative, kMaxRelative));
}

int signedByte(int element) {
    // The mask maps -1 and 255 to the same 255, which then reads as -1; 200 reads as -56 and 127
    // stays.
    const int byte = element & 0xFF;
    return byte > 127 ? byte - 256 : byte;
}

int logicalFromPixels(double pixels, int extent) {
    // Clamping does not catch NaN, since its comparisons are all false, so it has to be handled
    // before the conversion.
    if (std::isnan(pixels))
        return 0;
    // The value is kept in range before it becomes an integer: a typed
    // 1e30 or infinity has no integer form and would come out as garbage.
    if (extent <= 0)
        return static_cast<int>(roundHalfAway(std::clamp(pixels, 0.0, 1.0 * kMaxLogical)));
    const double kept = std::clamp(pixels, 0.0, static_cast<double>(extent));
    // With extent 1920, pixel 960 gives 16383.5 and is stored as 16384; `pixelsFromLogical` turns
    // that into 960.03 and shows 960.
    return static_cast<int>(roundHalfAway(kept * kMaxLogical / extent));
}

int pixelsFromLogical(int logical, int extent) {
    if (extent <= 0)
        return logical;
    return static_cast<int>(roundHalfAway(static_cast<double>(extent) * logical / kMaxLogical));
}

std::optional<std::uint16_t> capturedLogical(int pixel, int extent) {
    if (extent <= 0)
        return std::nullopt;
    // Positions off the screen wrap: pixel -1 at extent 1920 gives -17, stored as 65519.
    const long long logical = roundHalfAway(static_cast<double>(pixel) * kMaxLogical / extent);
    return static_cast<std::uint16_t>(logical & 0xFFFF);
}

int absoluteCoordinate(const MacroEntry& entry, std::size_t lowByte) {
    auto byteAt = [&](std::size_t i) { return i < entry.data.size() ? entry.data[i] & 0xFF : 0; };
    return byteAt(lowByte) + 256 * byteAt(lowByte + 1);
}

void setAbsoluteCoordinate(MacroEntry& entry, std::size_t lowByte, std::uint16_t logical) {
    // Grows `data` only; `dataLength` keeps its value.
    if (entry.data.size() < lowByte + 2)
        entry.data.resize(lowByte + 2, 0);
    entry.data[lowByte] = logical & 0xFF;
    entry.data[lowByte + 1] = logical >> 8;
}

std::vector<int> parseRawHex(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c != ' ')
            digits += c;
    std::vector<int> bytes;
    // The limit counts bytes kept, not pairs read. A bad pair is passed over whole, so "0G1B"
    // gives just 27.
    for (std::size_t i = 0; i + 1 < digits.size() && bytes.size() < kMaxMacroData; i += 2) {
        const int high = hexDigit(digits[i]);
        const int low = hexDigit(digits[i + 1]);
        if (high >= 0 && low >= 0)
            bytes.push_back(high * 16 + low);
    }
    if (bytes.empty())
        bytes.push_back(0);
    return bytes;
}

std::string formatRawHex(const std::vector<int>& data) {
    std::string text;
    char pair[3];
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Without the mask -2 would format as FFFFFFFE, and the three-character buffer would keep
        // "FF" instead of "FE".
        std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned>(data[i] & 0xFF));
        if (i != 0)
            text += ' ';
        text += pair;
    }
    return text;
}

} // namespace pttkeys::protocol
