#pragma once

namespace pttkeys::protocol {

// An absolute mouse report spans the screen with logical coordinates
// 0..kAbsoluteMax, whatever its size in pixels.
inline constexpr int kAbsoluteMax = 32767;

// Pixel -> logical coordinate across a screen extent (width or height) of
// `extent` pixels, rounded to the nearest whole number with halves away from
// zero. Pixels outside the screen (another monitor) give values outside
// 0..kAbsoluteMax; they are not limited here. An extent of 0 or less, a screen
// whose size is unknown, passes the value through unchanged: the editor then
// shows and takes the logical value itself.
int pixelToAbsolute(int pixel, int extent);

// Logical coordinate -> pixel, rounded the same way; unchanged for an
// extent of 0 or less.
int absoluteToPixel(int logical, int extent);

} // namespace pttkeys::protocol
