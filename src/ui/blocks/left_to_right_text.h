// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace pttkeys {

// Numbers, hexadecimal bytes and commands read left to right in every
// language. In a right-to-left window a field lays its text out right to
// left, so a typed "-1" shows as "1-" and "01 02" as "02 01"; such a field
// keeps its own left-to-right direction while the window around it mirrors.
void keepLeftToRight(QWidget* field);

} // namespace pttkeys
