// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/key_row.h"

namespace pttkeys {

namespace {

// clang-format off
const KeyRow kNumericKeys[] = {
//  row name              title    sub    keyType   hid   keyCode scan image         toolTop zh      toolTop en
    {0, "NumLock",        "Lock",  "Num", "action", "53", 144, 69, "",             "NumLock",      "Keypad NumLock"},
    {0, "LittleSlash",    "/",     "",    "string", "54", 111, 53, "",             "小键盘/",      "Keypad /"},
    {0, "LittleAsterisk", "*",     "",    "string", "55", 106, 55, "",             "小键盘*",      "Keypad *"},
    {0, "LittleSub",      "-",     "",    "string", "56", 109, 74, "",             "小键盘-",      "Keypad -"},
    {1, "LittleSeven",    "7",     "",    "string", "5f", 103, 71, "",             "小键盘7",      "Keypad 7"},
    {1, "LittleEight",    "8",     "",    "string", "60", 104, 72, "",             "小键盘8",      "Keypad 8"},
    {1, "LittleNine",     "9",     "",    "string", "61", 105, 73, "",             "小键盘9",      "Keypad 9"},
    {1, "LittlePlus",     "+",     "",    "string", "57", 107, 78, "",             "小键盘+",      "Keypad +"},
    {2, "LittleFour",     "4",     "",    "string", "5c", 100, 75, "",             "小键盘4",      "Keypad 4"},
    {2, "LittleFive",     "5",     "",    "string", "5d", 101, 76, "",             "小键盘5",      "Keypad 5"},
    {2, "LittleSix",      "6",     "",    "string", "5e", 102, 77, "",             "小键盘6",      "Keypad 6"},
    {3, "LittleOne",      "1",     "",    "string", "59", 97,  79, "",             "小键盘1",      "Keypad 1"},
    {3, "LittleTwo",      "2",     "",    "string", "5a", 98,  80, "",             "小键盘2",      "Keypad 2"},
    {3, "LittleThree",    "3",     "",    "string", "5b", 99,  81, "",             "小键盘3",      "Keypad 3"},
    {3, "LittleEnter",    "Enter", "",    "action", "58", 13,  28, "return.png",   "小键盘Enter",  "Keypad Enter"},
    {4, "LittleZero",     "0",     "",    "string", "62", 96,  82, "",             "小键盘0",      "Keypad 0"},
    {4, "LittlePoint",    ".",     "",    "string", "63", 110, 83, "",             "小键盘.",      "Keypad ."},
};
// clang-format on

} // namespace

// Supplies the numeric keypad as a constant table of 17 keys, each entry starting with the number
// of the row it belongs to. The hid column is hexadecimal text while keyCode and scan are decimal
// numbers. The hid values must agree with what hidCodeOfQtKey() gives for keypad keys: "5f" for 7
// is the 0x5F computed there. Rows differ in length: 0, 1 and 3 hold four keys, row 2 holds three
// and row 4 holds two.
KeyTableRows numericKeyRows() {
    // The 5 counts rows, not keys, and is one more than the highest row number, 4. It is written
    // by hand, so a key placed in a new row 5 needs it raised to 6.
    return {kNumericKeys, 5};
}

} // namespace pttkeys
