// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/qt_key_codes.h"

#include <Qt>
#include <utility>

namespace pttkeys {

namespace {

// Translates Qt key values into modifier bits, keyboard usages and media codes. Letters, digits
// and function keys are computed from their place in a run of consecutive values; the rest come
// from three pair tables searched from the top. In all of them 0 means no match, so no table entry
// may carry the code 0. Both characters of a US key share one usage, as "-" and "_" do with 0x2D.
constexpr std::pair<int, int> kKeys[] = {
    {Qt::Key_Return, 0x28},
    {Qt::Key_Enter, 0x58},
    {Qt::Key_Escape, 0x29},
    {Qt::Key_Backspace, 0x2A},
    {Qt::Key_Tab, 0x2B},
    {Qt::Key_Backtab, 0x2B},
    {Qt::Key_Space, 0x2C},
    {Qt::Key_Minus, 0x2D},
    {Qt::Key_Underscore, 0x2D},
    {Qt::Key_Equal, 0x2E},
    {Qt::Key_Plus, 0x2E},
    {Qt::Key_BracketLeft, 0x2F},
    {Qt::Key_BraceLeft, 0x2F},
    {Qt::Key_BracketRight, 0x30},
    {Qt::Key_BraceRight, 0x30},
    {Qt::Key_Backslash, 0x31},
    {Qt::Key_Bar, 0x31},
    {Qt::Key_Semicolon, 0x33},
    {Qt::Key_Colon, 0x33},
    {Qt::Key_Apostrophe, 0x34},
    {Qt::Key_QuoteDbl, 0x34},
    {Qt::Key_QuoteLeft, 0x35},
    {Qt::Key_AsciiTilde, 0x35},
    {Qt::Key_Comma, 0x36},
    {Qt::Key_Less, 0x36},
    {Qt::Key_Period, 0x37},
    {Qt::Key_Greater, 0x37},
    {Qt::Key_Slash, 0x38},
    {Qt::Key_Question, 0x38},
    {Qt::Key_CapsLock, 0x39},
    {Qt::Key_Print, 0x46},
    {Qt::Key_ScrollLock, 0x47},
    {Qt::Key_Pause, 0x48},
    {Qt::Key_Insert, 0x49},
    {Qt::Key_Home, 0x4A},
    {Qt::Key_PageUp, 0x4B},
    {Qt::Key_Delete, 0x4C},
    {Qt::Key_End, 0x4D},
    {Qt::Key_PageDown, 0x4E},
    {Qt::Key_Right, 0x4F},
    {Qt::Key_Left, 0x50},
    {Qt::Key_Down, 0x51},
    {Qt::Key_Up, 0x52},
    {Qt::Key_NumLock, 0x53},
    {Qt::Key_Menu, 0x65},
    // Shifted digits.
    {Qt::Key_Exclam, 0x1E},
    {Qt::Key_At, 0x1F},
    {Qt::Key_NumberSign, 0x20},
    {Qt::Key_Dollar, 0x21},
    {Qt::Key_Percent, 0x22},
    {Qt::Key_AsciiCircum, 0x23},
    {Qt::Key_Ampersand, 0x24},
    {Qt::Key_Asterisk, 0x25},
    {Qt::Key_ParenLeft, 0x26},
    {Qt::Key_ParenRight, 0x27},
};

// These Qt values also occur on the main keyboard with other usages, so this table is consulted
// first for keypad keys: minus gives 0x56 here but 0x2D in kKeys.
constexpr std::pair<int, int> kKeypad[] = {
    {Qt::Key_Slash, 0x54}, {Qt::Key_Asterisk, 0x55}, {Qt::Key_Minus, 0x56}, {Qt::Key_Plus, 0x57},
    {Qt::Key_Enter, 0x58}, {Qt::Key_Period, 0x63},   {Qt::Key_0, 0x62},
};

// Media codes overlap keyboard usages and mean something else: 0x23 is the home page here but "^"
// in kKeys. The two kinds of result must not be mixed.
constexpr std::pair<int, int> kMedia[] = {
    {Qt::Key_VolumeMute, 0xE2},
    {Qt::Key_VolumeUp, 0xE9},
    {Qt::Key_VolumeDown, 0xEA},
    {Qt::Key_MediaNext, 0xB5},
    {Qt::Key_MediaPrevious, 0xB6},
    {Qt::Key_MediaPlay, 0xCD},
    {Qt::Key_MediaTogglePlayPause, 0xCD},
    {Qt::Key_MediaStop, 0xB7},
    {Qt::Key_Explorer, 0x94},
    {Qt::Key_Calculator, 0x92},
    {Qt::Key_LaunchMedia, 0x83},
    {Qt::Key_LaunchMail, 0x8A},
    {Qt::Key_HomePage, 0x23},
    {Qt::Key_Search, 0x21},
    {Qt::Key_Back, 0x24},
    {Qt::Key_Forward, 0x25},
    {Qt::Key_Refresh, 0x27},
    {Qt::Key_Favorites, 0x2A},
};

template <std::size_t N> int lookUp(const std::pair<int, int> (&table)[N], int key) {
    for (const auto& [qtKey, code] : table)
        if (qtKey == key)
            return code;
    return 0;
}

} // namespace

int modifierBitOfQtKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Control:
        return 0x01;
    case Qt::Key_Shift:
        return 0x02;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return 0x04;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return 0x08;
    default:
        return 0;
    }
}

int hidCodeOfQtKey(int qtKey, bool keypad) {
    if (keypad) {
        // Key_7 on the keypad gives 0x59 + 6 = 0x5F; without the keypad flag it reaches the digit
        // row below and gives 0x1E + 6 = 0x24.
        if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_9)
            return 0x59 + (qtKey - Qt::Key_1);
        // A miss falls through to the general rules, which is how NumLock on the keypad still gets
        // 0x53 from kKeys.
        if (const int code = lookUp(kKeypad, qtKey))
            return code;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 0x04 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_9)
        return 0x1E + (qtKey - Qt::Key_1);
    // Zero needs its own case because its usage follows that of 9 (0x26), while Qt places Key_0
    // before Key_1.
    if (qtKey == Qt::Key_0)
        return 0x27;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 0x3A + (qtKey - Qt::Key_F1);
    // F13 starts a second run: continuing from F12 at 0x45 would give 0x46, which is Print.
    if (qtKey >= Qt::Key_F13 && qtKey <= Qt::Key_F24)
        return 0x68 + (qtKey - Qt::Key_F13);
    return lookUp(kKeys, qtKey);
}

int mediaCodeOfQtKey(int qtKey) {
    return lookUp(kMedia, qtKey);
}

} // namespace pttkeys
