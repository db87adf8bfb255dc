// SPDX-License-Identifier: GPL-3.0-or-later
// The macro editor's value rules: raw report text never gives more than the
// eight bytes a step carries and reads back from its own display form, the
// delay text always lands in 10..4294967295, lengths and signed fields stay
// in range, and pixel positions scale onto 0..32767 whatever is typed.
#include "fuzz_check.h"
#include "protocol/macro_step_edit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <vector>

using namespace pttkeys::protocol;

namespace {

int hexDigit(char c) {
    const std::string_view digits = "0123456789abcdef";
    const auto at = digits.find(static_cast<char>(c | 0x20)); // either case
    return c >= '0' && at != std::string_view::npos ? static_cast<int>(at) : -1;
}

void checkRawHex(std::string_view text) {
    const std::vector<int> bytes = parseRawHex(text);
    FUZZ_CHECK(!bytes.empty() && bytes.size() <= kMaxMacroData);
    for (int byte : bytes)
        FUZZ_CHECK(byte >= 0 && byte <= 0xFF);

    // Text of hex digits and blanks only reads as its leading pairs.
    std::string digits;
    for (char c : text)
        if (c != ' ')
            digits += c;
    if (std::all_of(digits.begin(), digits.end(), [](char c) { return hexDigit(c) >= 0; })) {
        const std::size_t pairs = std::min<std::size_t>(digits.size() / 2, kMaxMacroData);
        FUZZ_CHECK(bytes.size() == std::max<std::size_t>(pairs, 1));
        for (std::size_t i = 0; i < pairs; ++i)
            FUZZ_CHECK(bytes[i] == hexDigit(digits[2 * i]) * 16 + hexDigit(digits[2 * i + 1]));
        if (pairs == 0)
            FUZZ_CHECK(bytes[0] == 0);
    }

    // What the field shows reads back as the bytes shown.
    const std::string shown = formatRawHex(bytes);
    FUZZ_CHECK(shown.size() == 3 * bytes.size() - 1);
    FUZZ_CHECK(parseRawHex(shown) == bytes);
}

// Any data, shown and read back: the low 8 bits of the first eight elements,
// or the single 0 for none.
void checkShownData(FuzzedDataProvider& input) {
    std::vector<int> data(input.ConsumeIntegralInRange<std::size_t>(0, 12));
    for (int& element : data)
        element = input.ConsumeIntegral<int>();
    const std::string shown = formatRawHex(data);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const char c = shown[i];
        FUZZ_CHECK(i % 3 == 2 ? c == ' ' : (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'));
    }
    std::vector<int> expected;
    for (std::size_t i = 0; i < data.size() && i < kMaxMacroData; ++i)
        expected.push_back(data[i] & 0xFF);
    if (expected.empty())
        expected.push_back(0);
    FUZZ_CHECK(parseRawHex(shown) == expected);
}

void checkDelayText(std::string_view text) {
    const std::int64_t delay = parseDelayText(text);
    FUZZ_CHECK(delay >= kMinMacroDelayMs && delay <= kMaxMacroDelayMs);

    // A plain number, blanks around it allowed, is taken and kept in range;
    // anything else counts as 100.
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    std::string_view number =
        first == std::string_view::npos ? std::string_view{} : text.substr(first, last - first + 1);
    const bool negative = !number.empty() && number[0] == '-';
    if (!number.empty() && (number[0] == '-' || number[0] == '+'))
        number.remove_prefix(1);
    const bool isNumber = !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    if (!isNumber) {
        FUZZ_CHECK(delay == 100);
        return;
    }
    const auto digits = number.find_first_not_of('0');
    const std::string_view significant =
        digits == std::string_view::npos ? std::string_view{} : number.substr(digits);
    std::int64_t expected = kMaxMacroDelayMs;
    if (significant.size() <= 10) {
        const std::int64_t value = significant.empty() ? 0 : std::stoll(std::string(significant));
        expected =
            std::clamp<std::int64_t>(negative ? -value : value, kMinMacroDelayMs, kMaxMacroDelayMs);
    } else if (negative) {
        expected = kMinMacroDelayMs;
    }
    FUZZ_CHECK(delay == expected);
}

void checkDelayRoundTrip(FuzzedDataProvider& input) {
    const std::int64_t kept = clampDelayMs(input.ConsumeIntegral<long long>());
    FUZZ_CHECK(kept >= kMinMacroDelayMs && kept <= kMaxMacroDelayMs);
    FUZZ_CHECK(parseDelayText(std::to_string(kept)) == kept);
}

void checkLengthAndSigns(FuzzedDataProvider& input) {
    std::vector<int> data(input.ConsumeIntegralInRange<std::size_t>(0, 12));
    for (int& element : data)
        element = input.ConsumeIntegral<int>();
    // Lengths come from the report kinds and the stored length byte.
    const int n = input.ConsumeIntegralInRange<int>(-20, 20);
    MacroEntry entry(0, kReportRaw, 1, 10, data);
    _ensureLength(entry, n);
    FUZZ_CHECK(entry.dataLength >= 1 && entry.dataLength <= kMaxMacroData);
    FUZZ_CHECK(entry.dataLength == std::clamp(n, 1, kMaxMacroData));
    // Longer data is cut to n kept in 1..8, then shorter data is padded with
    // zeros to n (the forms only ask for 2, 4, 6 or 8).
    const auto wanted = static_cast<std::size_t>(std::max(n, 0));
    const std::size_t cut =
        data.size() > wanted ? static_cast<std::size_t>(entry.dataLength) : data.size();
    FUZZ_CHECK(entry.data.size() == std::max(cut, wanted));
    for (std::size_t i = 0; i < entry.data.size(); ++i) // what remains is unchanged
        FUZZ_CHECK(entry.data[i] == (i < cut ? data[i] : 0));
    FUZZ_CHECK(formDataLength(input.ConsumeIntegral<int>()) <= kMaxMacroData);

    const long long movement = input.ConsumeIntegral<long long>();
    FUZZ_CHECK(clampRelative(movement) == std::clamp<long long>(movement, -127, 127));
    const int element = input.ConsumeIntegral<int>();
    const int asSigned = signedByte(element);
    FUZZ_CHECK(asSigned >= -128 && asSigned <= 127);
    FUZZ_CHECK(((static_cast<unsigned>(asSigned) ^ static_cast<unsigned>(element)) & 0xFF) == 0);
}

double anyDouble(FuzzedDataProvider& input) {
    // Raw bits, so infinities, NaNs and huge values come along.
    const auto bits = input.ConsumeIntegral<std::uint64_t>();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void checkScaling(FuzzedDataProvider& input) {
    const int extent = input.ConsumeIntegral<int>();
    const double typed = input.ConsumeBool() ? anyDouble(input) : input.ConsumeIntegral<int>();
    const int logical = logicalFromPixels(typed, extent);
    FUZZ_CHECK(logical >= 0 && logical <= kMaxLogical);
    if (extent <= 0 && !std::isnan(typed))
        FUZZ_CHECK(logical == std::clamp(std::round(typed), 0.0, 1.0 * kMaxLogical));

    // Every pixel on a screen narrower than the logical range shows again
    // as itself once stored.
    if (extent > 0 && extent <= kMaxLogical) {
        const int pixel = input.ConsumeIntegralInRange<int>(0, extent);
        FUZZ_CHECK(pixelsFromLogical(logicalFromPixels(pixel, extent), extent) == pixel);
    }
    const int stored = input.ConsumeIntegralInRange<int>(0, kMaxLogical);
    if (extent > 0) {
        const int shown = pixelsFromLogical(stored, extent);
        FUZZ_CHECK(shown >= 0 && shown <= extent);
    } else {
        FUZZ_CHECK(pixelsFromLogical(stored, extent) == stored);
    }

    const int cursor = input.ConsumeIntegral<int>();
    const auto captured = capturedLogical(cursor, extent);
    FUZZ_CHECK(captured.has_value() == (extent > 0));
    if (captured && cursor >= 0 && cursor <= extent)
        FUZZ_CHECK(*captured <= kMaxLogical);

    // X and Y travel low byte first at their data positions; the rest of
    // the step is left alone.
    std::vector<int> data(input.ConsumeIntegralInRange<std::size_t>(0, 8));
    for (int& element : data)
        element = input.ConsumeIntegral<int>();
    MacroEntry entry(0, kReportAbsoluteMouse, 6, 10, data);
    const std::size_t at = input.ConsumeBool() ? kAbsoluteXByte : kAbsoluteYByte;
    const auto value = input.ConsumeIntegral<std::uint16_t>();
    setAbsoluteCoordinate(entry, at, value);
    FUZZ_CHECK(absoluteCoordinate(entry, at) == value);
    FUZZ_CHECK(entry.data.size() == std::max(data.size(), at + 2));
    for (std::size_t i = 0; i < entry.data.size(); ++i)
        if (i != at && i != at + 1)
            FUZZ_CHECK(entry.data[i] == (i < data.size() ? data[i] : 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkRawHex(text);
    checkDelayText(text);

    FuzzedDataProvider input(data, size);
    checkShownData(input);
    checkDelayRoundTrip(input);
    checkLengthAndSigns(input);
    checkScaling(input);
    return 0;
}
