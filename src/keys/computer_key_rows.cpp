// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/key_row.h"

namespace pttkeys {

namespace {

// hid: the 16-bit consumer-page usage, low byte first.
// clang-format off
const KeyRow kComputerKeys[] = {
//  row name              title             sub keyType   hid      keyCode scan image                 toolTop zh       toolTop en
    {0, "Computer",       "computer",       "", "action", "94,01", 182, 1,   "computer.png",       "我的电脑",      "My Computer"},
    {0, "Browser",        "browser",        "", "action", "23,02", 172, 8,   "browser.png",        "浏览器",        "Browser"},
    {0, "Email",          "email",          "", "action", "8a,01", 180, 16,  "email.png",          "电子邮件",      "Email"},
    {0, "Calc",           "calc",           "", "action", "92,01", 183, 2,   "calc.png",           "计算器",        "Calculator"},
    {0, "Player",         "player",         "", "action", "83,01", 181, 4,   "player.png",         "播放器",        "Player"},
    {0, "Silent",         "silent",         "", "action", "e2,00", 173, 2,   "silent.png",         "静音",          "Mute"},
    {0, "SoundSub",       "soundsub",       "", "action", "ea,00", 174, 1,   "soundsub.png",       "音量减",        "Volume Down"},
    {0, "SoundPlus",      "soundplus",      "", "action", "e9,00", 175, 128, "soundplus.png",      "音量加",        "Volume Up"},
    {0, "Stop",           "stop",           "", "action", "b7,00", 178, 32,  "stop.png",           "停止",          "Stop"},
    {0, "Play",           "play",           "", "action", "cd,00", 179, 64,  "play.png",           "播放",          "Play"},
    {0, "PlayPre",        "playpre",        "", "action", "b6,00", 177, 8,   "playpre.png",        "上一曲",        "Previous song"},
    {0, "PlayNext",       "playnext",       "", "action", "b5,00", 176, 16,  "playnext.png",       "下一曲",        "Next song"},
    {0, "Collect",        "collect",        "", "action", "2a,02", 171, 128, "collect.png",        "浏览器-收藏夹", "Browser Favorites"},
    {0, "BrowserSearch",  "browsersearch",  "", "action", "21,02", 170, 16,  "browsersearch.png",  "浏览器-搜索",   "Browser Search"},
    {0, "BrowserBack",    "browserback",    "", "action", "24,02", 166, 64,  "browserback.png",    "浏览器-后退",   "Browser Back"},
    {0, "BrowserForward", "browserforward", "", "action", "25,02", 167, 1,   "browserforward.png", "浏览器-向前",   "Browser Forward"},
    {0, "BrowserStop",    "browserstop",    "", "action", "26,02", 169, 2,   "browserstop.png",    "浏览器-停止",   "Browser Stop"},
    {0, "BrowserRefresh", "browserrefresh", "", "action", "27,02", 168, 4,   "browserrefresh.png", "浏览器-刷新",   "Browser Refresh"},
};
// clang-format on

} // namespace

// Hands out the media and browser keys. Each hid text holds two hexadecimal bytes with the low one
// first, so "94,01" means 0x0194 and "e9,00" means 0x00E9; swapping them would select a different
// usage. nameFromTable() splits such a text at the comma and handles each byte as a code of its
// own. Outside the main keyboard the first name found for a code stays, so the order of rows
// sharing a byte matters: 02 occurs in Browser before it occurs in Collect.
KeyTableRows computerKeyRows() {
    // All entries have row number 0, hence a single row. A key placed in row 1 would need a 2
    // here.
    return {kComputerKeys, 1};
}

} // namespace pttkeys
