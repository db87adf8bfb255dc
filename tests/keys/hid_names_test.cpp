// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/hid_names.h"
#include "keys/media_keys.h"

#include <gtest/gtest.h>

using namespace pttkeys;

TEST(HidNames, NamesOfSingleCodes) {
    const std::pair<int, const char*> cases[] = {
        {0x00, "silent"},   {0x01, "LCtrl"},    {0x02, "LShift"}, {0x80, "RWin"},
        {0x04, "A"},        {0x08, "E"},        {0x10, "M"},      {0x20, "#.3"},
        {0x40, "F7"},       {0x1D, "Z"},        {0x1E, "!.1"},    {0x27, ").0"},
        {0x28, "Enter"},    {0x2A, "BS"},       {0x2D, "_.-"},    {0x31, "\\"},
        {0x34, "\".'"},     {0x35, "~.`"},      {0x37, ">.."},    {0x39, "Caps"},
        {0x3A, "F1"},       {0x45, "F12"},      {0x46, "PrtSc"},  {0x4F, "Right"},
        {0x52, "Up"},       {0x53, "NumLk"},    {0x58, "NumEnt"}, {0x59, "Num1"},
        {0x61, "Num9"},     {0x62, "Num0"},     {0x63, "Num."},   {0x65, "Menu"},
        {0x83, "player"},   {0x94, "computer"}, {0xE2, "silent"}, {0xE9, "soundplus"},
        {0xEA, "soundsub"}, {0xB5, "playnext"}, {0x03, "0x03"},   {0x32, "0x32"},
        {0x64, "0x64"},     {0x66, "0x66"},     {0xFF, "0xFF"},   {0x12C, "0x12C"},
    };
    initHid();
    initHid(); // harmless again
    for (const auto& [code, name] : cases)
        EXPECT_EQ(hidNameStr(code), QString::fromUtf8(name)) << "code " << code;
}

TEST(HidNames, JoinedNamesSkipZeroCodes) {
    EXPECT_EQ(hidNamesStr({2, 0, 4}), "LShift+A");
    EXPECT_EQ(hidNamesStr({1, 6}), "LCtrl+C");
    EXPECT_EQ(hidNamesStr({0, 0, 0}), "");
    EXPECT_EQ(hidNamesStr({}), "");
}

// The first byte of a keyboard report is a bit set, read bit by bit: never
// as a key code (0x03 is not "0x03", 0x04 not "A", 0x08 not "E", 0x10 not
// "M").
TEST(HidNames, KeyComboNamesDecodeTheModifierByte) {
    const struct {
        int modifiers;
        QList<int> keys;
        const char* name;
    } cases[] = {
        {0x00, {}, ""},
        {0x00, {0x10}, "M"},
        {0x01, {}, "Ctrl"},
        {0x02, {}, "Shift"},
        {0x04, {}, "Left Alt"},
        {0x08, {}, "Win"},
        {0x10, {}, "Right Ctrl"},
        {0x20, {}, "Right Shift"},
        {0x40, {}, "Right Alt"},
        {0x80, {}, "Right Win"},
        {0x03, {0x10}, "Ctrl+Shift+M"},
        {0x04, {0x2B}, "Left Alt+Tab"},
        {0x10, {0x06}, "Right Ctrl+C"},
        {0x08, {0x00, 0x07}, "Win+D"},
        // Label order is Ctrl, Shift, Alt, Win, left before right, whatever
        // the bit order.
        {0xFF, {}, "Ctrl+Right Ctrl+Shift+Right Shift+Left Alt+Right Alt+Win+Right Win"},
        {0x44, {0x04, 0x05}, "Left Alt+Right Alt+A+B"},
        {0x1A, {}, "Right Ctrl+Shift+Win"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyComboName(c.modifiers, c.keys), QString::fromLatin1(c.name))
            << "modifiers " << c.modifiers;
    }
    // A report's data: byte 1 is reserved and never named.
    EXPECT_EQ(keyboardReportName({0x03, 0x10, 0x10, 0, 0, 0, 0, 0}), "Ctrl+Shift+M");
    EXPECT_EQ(keyboardReportName({0x01, 0, 0x06, 0x19}), "Ctrl+C+V");
    EXPECT_EQ(keyboardReportName({}), "");
    EXPECT_EQ(modifierNames(0x05), (QStringList{"Ctrl", "Left Alt"}));
}

TEST(MediaKeys, TableAndLabels) {
    ASSERT_EQ(mediaKeyItems().size(), 17u);
    ASSERT_EQ(mediaKeyLabelKeys().size(), 17u);
    EXPECT_EQ(mediaKeyItems().front().code, 0xE2);
    EXPECT_EQ(mediaKeyItems().back().code, 0x2A);
    // No translator is installed here, so the label is the key itself.
    EXPECT_EQ(mediaKeyLabel(42), "key_fav");
    EXPECT_EQ(mediaKeyLabel(0xE9), "key_vol_up");
    EXPECT_EQ(mediaKeyLabel(38), "?");
    EXPECT_EQ(mediaKeyLabel(0x26), "?"); // BrowserStop has no media entry
}
