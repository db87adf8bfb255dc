// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/key_row.h"

namespace pttkeys {

namespace {

// The modifier keys (Shift, Ctrl, Alt, Win) carry their bit in the HID
// modifier byte as hid, not a usage ID.
// clang-format off
const KeyRow kAlphabetKeys[] = {
//  row name            title        sub   keyType   hid   keyCode scan image        toolTop zh  toolTop en
    {0, "Esc",          "Esc",       "",   "action", "29", 27,  1,  "",          "Esc",      nullptr},
    {0, "F1",           "F1",        "",   "action", "3a", 112, 59, "",          "F1",       nullptr},
    {0, "F2",           "F2",        "",   "action", "3b", 113, 60, "",          "F2",       nullptr},
    {0, "F3",           "F3",        "",   "action", "3c", 114, 61, "",          "F3",       nullptr},
    {0, "F4",           "F4",        "",   "action", "3d", 115, 62, "",          "F4",       nullptr},
    {0, "F5",           "F5",        "",   "action", "3e", 116, 63, "",          "F5",       nullptr},
    {0, "F6",           "F6",        "",   "action", "3f", 117, 64, "",          "F6",       nullptr},
    {0, "F7",           "F7",        "",   "action", "40", 118, 65, "",          "F7",       nullptr},
    {0, "F8",           "F8",        "",   "action", "41", 119, 66, "",          "F8",       nullptr},
    {0, "F9",           "F9",        "",   "action", "42", 120, 67, "",          "F9",       nullptr},
    {0, "F10",          "F10",       "",   "action", "43", 121, 68, "",          "F10",      nullptr},
    {0, "F11",          "F11",       "",   "action", "44", 122, 87, "",          "F11",      nullptr},
    {0, "F12",          "F12",       "",   "action", "45", 123, 88, "",          "F12",      nullptr},
    {1, "GraveAccent",  "`",         "~",  "string", "35", 192, 41, "",          "`",        nullptr},
    {1, "One",          "1",         "!",  "string", "1e", 49,  2,  "",          "1",        nullptr},
    {1, "Two",          "2",         "@",  "string", "1f", 50,  3,  "",          "2",        nullptr},
    {1, "Three",        "3",         "#",  "string", "20", 51,  4,  "",          "3",        nullptr},
    {1, "Four",         "4",         "$",  "string", "21", 52,  5,  "",          "4",        nullptr},
    {1, "Five",         "5",         "%",  "string", "22", 53,  6,  "",          "5",        nullptr},
    {1, "Six",          "6",         "^",  "string", "23", 54,  7,  "",          "6",        nullptr},
    {1, "Seven",        "7",         "&",  "string", "24", 55,  8,  "",          "7",        nullptr},
    {1, "Eight",        "8",         "*",  "string", "25", 56,  9,  "",          "8",        nullptr},
    {1, "Nine",         "9",         "(",  "string", "26", 57,  10, "",          "9",        nullptr},
    {1, "Zero",         "0",         ")",  "string", "27", 48,  11, "",          "0",        nullptr},
    {1, "sub",          "-",         "_",  "string", "2d", 189, 12, "",          "-",        nullptr},
    {1, "equal",        "=",         "+",  "string", "2e", 187, 13, "",          "=",        nullptr},
    {1, "BackSpace",    "backspace", "",   "action", "2a", 8,   14, "",          "BackSpace", nullptr},
    {2, "Tab",          "Tab",       "",   "action", "2b", 9,   15, "",          "Tab",      nullptr},
    {2, "LetterQ",      "Q",         "",   "string", "14", 81,  16, "",          "Q",        nullptr},
    {2, "LetterW",      "W",         "",   "string", "1a", 87,  17, "",          "W",        nullptr},
    {2, "LetterE",      "E",         "",   "string", "08", 69,  18, "",          "E",        nullptr},
    {2, "LetterR",      "R",         "",   "string", "15", 82,  19, "",          "R",        nullptr},
    {2, "LetterT",      "T",         "",   "string", "17", 84,  20, "",          "T",        nullptr},
    {2, "LetterY",      "Y",         "",   "string", "1c", 89,  21, "",          "Y",        nullptr},
    {2, "LetterU",      "U",         "",   "string", "18", 85,  22, "",          "U",        nullptr},
    {2, "LetterI",      "I",         "",   "string", "0c", 73,  23, "",          "I",        nullptr},
    {2, "LetterO",      "O",         "",   "string", "12", 79,  24, "",          "O",        nullptr},
    {2, "LetterP",      "P",         "",   "string", "13", 80,  25, "",          "P",        nullptr},
    {2, "LeftBracket",  "[",         "",   "string", "2f", 219, 26, "",          "[",        nullptr},
    {2, "RightBracket", "]",         "",   "string", "30", 221, 27, "",          "]",        nullptr},
    {2, "Backslash",    "\\",        "",   "string", "31", 220, 43, "",          "\\",       nullptr},
    {3, "Caps",         "Caps",      "",   "action", "39", 20,  58, "",          "Caps",     nullptr},
    {3, "LetterA",      "A",         "",   "string", "04", 65,  30, "",          "A",        nullptr},
    {3, "LetterS",      "S",         "",   "string", "16", 83,  31, "",          "S",        nullptr},
    {3, "LetterD",      "D",         "",   "string", "07", 68,  32, "",          "D",        nullptr},
    {3, "LetterF",      "F",         "",   "string", "09", 70,  33, "",          "F",        nullptr},
    {3, "LetterG",      "G",         "",   "string", "0a", 71,  34, "",          "G",        nullptr},
    {3, "LetterH",      "H",         "",   "string", "0b", 72,  35, "",          "H",        nullptr},
    {3, "LetterJ",      "J",         "",   "string", "0d", 74,  36, "",          "J",        nullptr},
    {3, "LetterK",      "K",         "",   "string", "0e", 75,  37, "",          "K",        nullptr},
    {3, "LetterL",      "L",         "",   "string", "0f", 76,  38, "",          "L",        nullptr},
    {3, "Semicolon",    ";",         ":",  "string", "33", 186, 39, "",          ";",        nullptr},
    {3, "SingleQuote",  "'",         "\"", "string", "34", 222, 40, "",          "'",        nullptr},
    {3, "Return",       "Return",    "",   "action", "28", 13,  28, "",          "Enter",    nullptr},
    {4, "Shift",        "Shift",     "",   "action", "02", 160, 42, "",          "Shift",    nullptr},
    {4, "LetterZ",      "Z",         "",   "string", "1d", 90,  44, "",          "Z",        nullptr},
    {4, "LetterX",      "X",         "",   "string", "1b", 88,  45, "",          "X",        nullptr},
    {4, "LetterC",      "C",         "",   "string", "06", 67,  46, "",          "C",        nullptr},
    {4, "LetterV",      "V",         "",   "string", "19", 86,  47, "",          "V",        nullptr},
    {4, "LetterB",      "B",         "",   "string", "05", 66,  48, "",          "B",        nullptr},
    {4, "LetterN",      "N",         "",   "string", "11", 78,  49, "",          "N",        nullptr},
    {4, "LetterM",      "M",         "",   "string", "10", 77,  50, "",          "M",        nullptr},
    {4, "Comma",        ",",         "<",  "string", "36", 188, 51, "",          ",",        nullptr},
    {4, "Point",        ".",         ">",  "string", "37", 190, 52, "",          ".",        nullptr},
    {4, "Slash",        "/",         "?",  "string", "38", 191, 53, "",          "/",        nullptr},
    {4, "Shift",        "Shift",     "",   "action", "20", 161, 54, "",          "Shift",    nullptr},
    {5, "Ctrl",         "Ctrl",      "",   "action", "01", 162, 29, "",          "左Ctrl",   "Left Ctrl"},
    {5, "Win",          "win",       "",   "action", "08", 91,  91, "win.png",   "左Win",    "Left Win"},
    {5, "Alt",          "Alt",       "",   "action", "04", 164, 56, "",          "左Alt",    "Left Alt"},
    {5, "Space",        "space",     "",   "action", "2c", 32,  57, "space.png", "Space",    nullptr},
    {5, "Alt",          "Alt",       "",   "action", "40", 165, 56, "",          "右Alt",    "Right Alt"},
    {5, "Win",          "win",       "",   "action", "80", 92,  92, "win.png",   "右Win",    "Right Win"},
    {5, "Menu",         "menu",      "",   "action", "65", 93,  93, "menu.png",  "Menu",     nullptr},
    {5, "Ctrl",         "Ctrl",      "",   "action", "10", 163, 29, "",          "右Ctrl",   "Right Ctrl"},
};
// clang-format on

} // namespace

// Hands out the main keyboard table. Names are not unique in it: Shift, Ctrl, Alt and Win each
// appear twice, and hid and keyCode tell left from right, while scan is the same for both Ctrl
// keys (29) and both Alt keys (56). A hid value is not unique either, because a modifier bit can
// equal a usage ID: 04 is both left Alt and A, 08 is left Win and E, 10 is right Ctrl and M, 20 is
// right Shift and 3, and 40 is right Alt and F7. Code that looks up a key by hid must therefore
// know whether it has a modifier.
KeyTableRows alphabetKeyRows() {
    // The 6 must agree with the first column, whose row numbers run from 0 to 5; a key added with
    // row number 6 would need 7 here. Renaming a modifier row also has an effect elsewhere:
    // isModifierName() in hid_names.cpp recognises these keys by the exact names Shift, Ctrl, Alt
    // and Win, and a modifier under another name would be treated as an ordinary key and claim its
    // code. The F1 to F12 codes, 3a to 45, likewise match the loop in initHid() that names 0x39 +
    // n.
    return {kAlphabetKeys, 6};
}

} // namespace pttkeys
