// Pixel <-> logical scaling of absolute mouse positions. No extent makes it
// divide by zero (0 or less passes the value through), each result is the
// exact quotient rounded to the nearest whole number with halves away from
// zero, pixels on the screen land in 0..32767 and back, and on a screen
// narrower than the logical range every pixel survives the round trip.
#include "fuzz_check.h"
#include "protocol/absolute_position.h"

#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>

using namespace pttkeys::protocol;

namespace {

std::int64_t magnitude(std::int64_t value) {
    return value < 0 ? -value : value;
}

// `result` is numerator / denominator (denominator > 0) rounded to nearest,
// halves away from zero, whenever that quotient fits an int.
void checkRounded(int result, std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t limit = std::numeric_limits<int>::max();
    if (magnitude(numerator) / denominator >= limit)
        return; // far off any screen: the result is not specified there
    const std::int64_t error = std::int64_t{result} * denominator - numerator;
    FUZZ_CHECK(magnitude(error) <= denominator / 2);
    if (denominator % 2 == 0 && magnitude(error) == denominator / 2) // a half: away from zero
        FUZZ_CHECK(magnitude(std::int64_t{result} * denominator) > magnitude(numerator));
    if (numerator != 0 && result != 0)
        FUZZ_CHECK((result < 0) == (numerator < 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int extent = input.ConsumeIntegral<int>();
    const int value = input.ConsumeIntegral<int>();

    const int logical = pixelToAbsolute(value, extent);
    const int pixel = absoluteToPixel(value, extent);
    if (extent <= 0) { // screen size unknown: values pass unchanged
        FUZZ_CHECK(logical == value && pixel == value);
        return 0;
    }
    checkRounded(logical, std::int64_t{value} * kAbsoluteMax, extent);
    checkRounded(pixel, std::int64_t{value} * extent, kAbsoluteMax);

    // A pixel on the screen and the pixel next to it.
    const int onScreen = input.ConsumeIntegralInRange<int>(0, extent);
    const int scaled = pixelToAbsolute(onScreen, extent);
    FUZZ_CHECK(scaled >= 0 && scaled <= kAbsoluteMax);
    if (onScreen < extent)
        FUZZ_CHECK(pixelToAbsolute(onScreen + 1, extent) >= scaled);
    if (extent <= kAbsoluteMax)
        FUZZ_CHECK(absoluteToPixel(scaled, extent) == onScreen);

    // A stored logical value shows as a pixel on the screen.
    const int stored = input.ConsumeIntegralInRange<int>(0, kAbsoluteMax);
    const int shown = absoluteToPixel(stored, extent);
    FUZZ_CHECK(shown >= 0 && shown <= extent);
    return 0;
}
