/*
 * Checks the conversions between screen pixels and the logical range 0 to kAbsoluteMax, first each
 * direction alone and then chained. The tables pair a value and a screen extent with the exact
 * result, including values outside the screen. An extent of 0 means the size is unknown, and both
 * directions then return the value unchanged. The last test relies on both functions rounding to
 * the nearest value.
 */
#include "protocol/absolute_position.h"

#include <gtest/gtest.h>

namespace pttkeys::protocol {
namespace {

// Serves both directions: value is a pixel and expected a logical value in the first table, and
// the reverse in the second.
struct ScaleCase {
    const char* name;
    int value;
    int extent;
    int expected;
};

TEST(AbsolutePosition, PixelsScaleToTheLogicalRange) {
    // With a maximum of 32767, 100 * 32767 / 1920 is 1706.6 and gives 1707, while 960 lands
    // exactly on 16383.5 and gives 16384. Adding a half and truncating would turn -1706.6 into
    // -1706, which the negative case rules out.
    const ScaleCase cases[] = {
        {"captured x on a 1920 wide screen", 100, 1920, 1707},
        {"captured y on a 1080 high screen", 200, 1080, 6068},
        {"a half rounds away from zero", 960, 1920, 16384},
        {"left edge", 0, 1920, 0},
        {"right edge", 1920, 1920, kAbsoluteMax},
        {"left of the screen stays negative, rounded the same way", -100, 1920, -1707},
        {"right of the screen goes past the range", 3840, 1920, 2 * kAbsoluteMax},
        {"an unknown width passes the value through", 1234, 0, 1234},
        {"a negative extent counts as unknown", 1234, -5, 1234},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pixelToAbsolute(c.value, c.extent), c.expected);
    }
}

TEST(AbsolutePosition, LogicalValuesScaleBackToPixels) {
    const ScaleCase cases[] = {
        {"stored 960", 16384, 1920, 960},
        {"stored capture x", 1707, 1920, 100},
        {"stored capture y", 6068, 1080, 200},
        {"full range", kAbsoluteMax, 1080, 1080},
        {"zero", 0, 1080, 0},
        {"an unknown height shows the logical value", 6068, 0, 6068},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(absoluteToPixel(c.value, c.extent), c.expected);
    }
}

// What the editor shows after storing a typed pixel must be that pixel again,
// on every screen narrower than the logical range.
TEST(AbsolutePosition, EveryPixelSurvivesTheRoundTrip) {
    // At kAbsoluteMax each pixel has just one logical value, the tightest extent that can still
    // survive the trip.
    for (const int extent : {1, 600, 1080, 1920, 3840, kAbsoluteMax}) {
        for (int pixel = 0; pixel <= extent; ++pixel) {
            const int shown = absoluteToPixel(pixelToAbsolute(pixel, extent), extent);
            if (shown != pixel) {
                ADD_FAILURE() << "extent " << extent << ": " << pixel << " shows as " << shown;
                // One report per extent is enough; a systematic error would otherwise print
                // thousands of lines.
                break;
            }
        }
    }
}

} // namespace
} // namespace pttkeys::protocol
