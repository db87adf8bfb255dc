// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

namespace pttkeys {

// One key of a built-in table as written in the table sources: one line per
// key, so the catalogue can be read and reviewed like a data sheet. Texts are
// UTF-8; an empty text means the key has no such entry.
struct KeyRow {
    int row;
    const char* name;
    const char* title;
    const char* subTitle;
    const char* keyType;
    const char* hid;
    int keyCode;
    int scanCode;
    const char* image;
    const char* toolTopZh;
    const char* toolTopEn; // nullptr: the same as the Chinese tooltip
};

// The mouse buttons also have their labels in both languages.
struct MouseKeyRow {
    const char* name;
    const char* titleZh;
    const char* titleEn;
    const char* subTitleZh;
    const char* subTitleEn;
    const char* keyType;
    const char* hid;
    int keyCode;
    int scanCode;
    const char* toolTopZh;
    const char* toolTopEn;
};

struct KeyTableRows {
    std::span<const KeyRow> keys;
    int rowCount; // includes empty spacer rows
};

// The built-in tables (one source file each).
std::span<const MouseKeyRow> mouseKeyRows();
KeyTableRows computerKeyRows();
KeyTableRows numericKeyRows();
KeyTableRows navigationKeyRows();
KeyTableRows alphabetKeyRows();

} // namespace pttkeys
