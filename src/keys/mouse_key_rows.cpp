// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/key_row.h"

namespace pttkeys {

namespace {

// clang-format off
const MouseKeyRow kMouseKeys[] = {
//   name           title zh / en        subTitle zh / en    keyType   hid   keyCode scanCode toolTop zh    toolTop en
    {"MouseLeft",   "左键", "Left",      "鼠标", "Mouse",    "action", "01", 1,  1,   "鼠标左键", "Mouse Left"},
    {"MouseRight",  "右键", "Right",     "鼠标", "Mouse",    "action", "02", 2,  4,   "鼠标右键", "Mouse Right"},
    {"MouseCenter", "中键", "Middle",    "鼠标", "Mouse",    "action", "04", 4,  16,  "鼠标中键", "Mouse Middle"},
    {"MouseFour",   "4键",  "Four",      "鼠标", "Mouse",    "action", "08", 8,  64,  "鼠标4键",  "Mouse Four Button"},
    {"MouseFive",   "5键",  "Five",      "鼠标", "Mouse",    "action", "10", 10, 1,   "鼠标5键",  "Mouse Five Button"},
};
// clang-format on

} // namespace

std::span<const MouseKeyRow> mouseKeyRows() {
    return kMouseKeys;
}

} // namespace pttkeys
