#include "protocol/absolute_position.h"

#include <cstdint>

namespace pttkeys::protocol {

namespace {

// numerator / denominator for a positive denominator, to the nearest whole
// number with halves away from zero, without going through floating point.
int divideRounded(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t magnitude = numerator < 0 ? -numerator : numerator;
    const std::int64_t rounded = (2 * magnitude + denominator) / (2 * denominator);
    return static_cast<int>(numerator < 0 ? -rounded : rounded);
}

} // namespace

int pixelToAbsolute(int pixel, int extent) {
    if (extent <= 0)
        return pixel;
    return divideRounded(std::int64_t{pixel} * kAbsoluteMax, extent);
}

int absoluteToPixel(int logical, int extent) {
    if (extent <= 0)
        return logical;
    return divideRounded(std::int64_t{logical} * extent, kAbsoluteMax);
}

} // namespace pttkeys::protocol
