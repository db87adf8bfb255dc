// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pttkeys {

struct HsvColor;

// Lets assistive technology read and set the colour picker's square and
// hue bar. The hue bar is a slider over 0..360 degrees. The square is a
// group with two slider parts, saturation and brightness, each 0..100 %,
// since one value cannot describe a position in a plane. Installing twice
// is harmless.
void installColorPickerAccessibility();

// "Saturation 40%, Brightness 80%" in the interface language: the square's
// spoken value.
QString saturationValueText(const HsvColor& color);

} // namespace pttkeys
