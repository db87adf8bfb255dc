// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/key_row.h"

namespace pttkeys {

namespace {

// Row 3 is an empty spacer row between the editing block and the arrows.
// Print and Pause carry composite scan codes.
// clang-format off
const KeyRow kNavigationKeys[] = {
//  row name          title         sub      keyType   hid   keyCode scan      image             toolTop zh    toolTop en
    {0, "Print",      "Prt",        "Sc",    "action", "46", 44,  2752567, "",               "Print",      nullptr},
    {0, "ScrollLock", "Scr",        "Lock",  "action", "47", 145, 70,      "",               "ScrollLock", nullptr},
    {0, "Pause",      "Pause",      "Break", "action", "48", 19,  1900613, "",               "Pause",      nullptr},
    {1, "Insert",     "Ins",        "",      "action", "49", 45,  82,      "",               "Insert",     nullptr},
    {1, "Home",       "Home",       "",      "action", "4a", 36,  71,      "",               "Home",       nullptr},
    {1, "PageUp",     "Page",       "Up",    "action", "4b", 33,  73,      "",               "PageUp",     nullptr},
    {2, "Delete",     "Del",        "",      "action", "4c", 46,  83,      "",               "Delete",     nullptr},
    {2, "End",        "End",        "",      "action", "4d", 35,  79,      "",               "End",        nullptr},
    {2, "PageDown",   "Page",       "Down",  "action", "4e", 34,  81,      "",               "PageDown",   nullptr},
    {4, "UpArrow",    "uparrow",    "",      "action", "52", 38,  72,      "uparrow.png",    "上",         "Up Arrow"},
    {5, "LeftArrow",  "leftarrow",  "",      "action", "50", 37,  75,      "leftarrow.png",  "左",         "Left Arrow"},
    {5, "DownArrow",  "downarrow",  "",      "action", "51", 40,  80,      "downarrow.png",  "下",         "Down Arrow"},
    {5, "RightArrow", "rightarrow", "",      "action", "4f", 39,  77,      "rightarrow.png", "右",         "Right Arrow"},
};
// clang-format on

} // namespace

KeyTableRows navigationKeyRows() {
    return {kNavigationKeys, 6};
}

} // namespace pttkeys
