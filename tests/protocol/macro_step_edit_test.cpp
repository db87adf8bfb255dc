// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/macro_step_edit.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace pttkeys::protocol {
namespace {

TEST(MacroStepEdit, EnsureLengthCutsOrPadsAndKeepsTheLengthInRange) {
    struct Case {
        std::vector<int> data;
        int n;
        std::vector<int> expectedData;
        int expectedLength;
    };
    // The data gets n values but at least one, while the length is also capped at 8. With n = 10
    // there are ten values and a length of 8; with n = 0 one value and a length of 1 remain.
    const Case cases[] = {
        {{0}, 8, {0, 0, 0, 0, 0, 0, 0, 0}, 8},          // a new step shown as keyboard
        {{1, 2, 3, 4, 5, 6, 7, 8}, 4, {1, 2, 3, 4}, 4}, // keyboard -> relative mouse
        {{1, 2, 3, 4}, 6, {1, 2, 3, 4, 0, 0}, 6},
        {{1, 2}, 0, {1}, 1},
        {{1, 2, 3}, 10, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0}, 8},
    };
    for (const Case& c : cases) {
        // The entry starts with length 3, which no row expects, so a call that resized the data
        // but left the length alone would be noticed.
        MacroEntry entry(0, 6, 3, 10, c.data);
        _ensureLength(entry, c.n);
        EXPECT_EQ(entry.data, c.expectedData) << "n=" << c.n;
        EXPECT_EQ(entry.dataLength, c.expectedLength) << "n=" << c.n;
    }
    EXPECT_EQ(formDataLength(kReportAbsoluteMouse), 6);
    EXPECT_EQ(formDataLength(kReportRelativeMouse), 4);
    EXPECT_EQ(formDataLength(kReportKeyboard), 8);
    // A report number that is none of the three named ones gets a form length of 2.
    EXPECT_EQ(formDataLength(2), 2);
}

TEST(MacroStepEdit, RelativeValuesAndDelaysAreLimited) {
    EXPECT_EQ(clampRelative(128), 127);
    // The limit is symmetric, so -200 becomes -127. signedByte covers the full range instead and
    // can return -128; it also accepts values that are already negative.
    EXPECT_EQ(clampRelative(-200), -127);
    EXPECT_EQ(clampRelative(-5), -5);
    EXPECT_EQ(signedByte(255), -1);
    EXPECT_EQ(signedByte(-1), -1);
    EXPECT_EQ(signedByte(128), -128);
    EXPECT_EQ(signedByte(127), 127);
    EXPECT_EQ(clampDelayMs(5), 10);
    EXPECT_EQ(clampDelayMs(99999999999LL), 4294967295LL);

    struct DelayCase {
        const char* text;
        std::int64_t delayMs;
    };
    // A number is limited to 10 through 4294967295, and text that is not a number gives 100. "-3"
    // is a number and becomes 10, while "12ms" is not and gives 100 rather than 12. Surrounding
    // spaces are ignored, and a number too long for any integer takes the upper limit, not the
    // default.
    const DelayCase delays[] = {
        {"5", 10},
        {"abc", 100},
        {"", 100},
        {"12ms", 100},
        {" 250 ", 250},
        {"-3", 10},
        {"+40", 40},
        {"4294967295", 4294967295LL},
        {"99999999999999999999999", 4294967295LL},
    };
    for (const DelayCase& c : delays)
        EXPECT_EQ(parseDelayText(c.text), c.delayMs) << '"' << c.text << '"';
}

TEST(MacroStepEdit, AbsoluteCoordinatesScaleBetweenPixelsAndLogical) {
    MacroEntry step(0, kReportAbsoluteMouse, 6, 10, std::vector<int>(6, 0));
    // 960 of 1920 pixels is 16383.5 on the scale up to 32767 and rounds to 16384, or 0x4000. It is
    // stored low byte first, so the data reads 00 40 from position 1.
    setAbsoluteCoordinate(step, kAbsoluteXByte,
                          static_cast<std::uint16_t>(logicalFromPixels(960, 1920)));
    EXPECT_EQ(step.data, (std::vector<int>{0, 0x00, 0x40, 0, 0, 0}));
    EXPECT_EQ(absoluteCoordinate(step, kAbsoluteXByte), 16384);
    EXPECT_EQ(pixelsFromLogical(16384, 1920), 960);

    EXPECT_EQ(logicalFromPixels(1920, 1920), 32767);
    EXPECT_EQ(logicalFromPixels(5000, 1920), 32767); // kept on the screen
    EXPECT_EQ(logicalFromPixels(-3, 1080), 0);
    // Without a screen size nothing is divided: the value is the logical one.
    EXPECT_EQ(logicalFromPixels(1234, 0), 1234);
    EXPECT_EQ(logicalFromPixels(40000, 0), 32767);
    EXPECT_EQ(pixelsFromLogical(1234, 0), 1234);

    // Captured positions use the same scale, 100 * 32767 / 1920 = 1706.6 giving 1707, but are not
    // held to the screen. A point left of it keeps its negative value as sixteen bits: -32767
    // becomes 32769. Without a screen size there is no result, whereas logicalFromPixels passes
    // the value through.
    EXPECT_EQ(capturedLogical(100, 1920), 1707);
    EXPECT_EQ(capturedLogical(200, 1080), 6068);
    EXPECT_EQ(capturedLogical(-1920, 1920), static_cast<std::uint16_t>(-32767)); // left of it
    EXPECT_FALSE(capturedLogical(100, 0));

    // Bytes left from a relative step are read as the device would get them.
    const MacroEntry fromRelative(0, kReportAbsoluteMouse, 6, 10, {0, -1, 0, 0, 0, 0});
    EXPECT_EQ(absoluteCoordinate(fromRelative, kAbsoluteXByte), 255);
}

// A typed value too large for any integer (or not finite) is still kept in
// the logical range rather than converted as it is.
TEST(MacroStepEdit, TypedPixelsBeyondEveryIntegerStayInTheLogicalRange) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double pixels;
        int extent;
        int logical;
    };
    // Converting a double outside the integer's range is undefined in C++, so limiting has to come
    // before conversion. NaN compares false with every number and would slip past plain range
    // checks; it must give 0. An extent of -1 acts like 0, with no scaling.
    const Case cases[] = {
        {1e30, 0, 32767},   {-1e30, 0, 0},   {inf, 0, 32767},    {-inf, 0, 0},
        {inf, 1920, 32767}, {-inf, 1080, 0}, {1e300, -1, 32767}, {std::nan(""), 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(logicalFromPixels(c.pixels, c.extent), c.logical)
            << c.pixels << " on " << c.extent;
}

TEST(MacroStepEdit, RawHexTextKeepsAtMostEightBytes) {
    struct Case {
        const char* text;
        std::vector<int> data;
    };
    // Spaces are removed before pairing, so "a b c" gives AB and the lone c is dropped. Text
    // without a valid pair gives a single 0, which keeps the data from being empty, and ten bytes
    // are cut to eight.
    const Case cases[] = {
        {"01 02 FF", {1, 2, 255}},
        {"1", {0}},
        {"zz 01", {1}},
        {"", {0}},
        {"a b c", {0xAB}},
        {"0102030405060708090A", {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseRawHex(c.text), c.data) << c.text;
    EXPECT_EQ(formatRawHex({10, 255, 0}), "0A FF 00");
    // A negative value is printed as its byte, so -1 becomes FF. Parsing that text again gives
    // 255, not -1.
    EXPECT_EQ(formatRawHex({-1}), "FF");
}

} // namespace
} // namespace pttkeys::protocol
