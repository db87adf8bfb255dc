// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keys/key_tables.h"
#include "keys/keyboard_entity_lists.h"

#include <QList>
#include <vector>

namespace pttkeys {

// What the key picker works on while it is open: its three key tables (main
// keyboard, navigation block, keypad) with their marks, and the order in
// which the regular keys were picked. A keyboard step's eight data bytes go
// in through preSelect() and come out of confirmedData(): byte 0 the OR of
// the marked modifiers' bits, byte 1 zero, bytes 2..7 the first six picked
// key codes in pick order.
class KeyPickerModel {
public:
    static constexpr int kMaxKeys = 6;

    // The picker's own tables of the given variant. They are built on first
    // use and kept for the rest of the run, so their marks stay between two
    // openings until the next pre-selection replaces them.
    static KeyPickerModel shared(KeyTableVariant variant);

    KeyPickerModel(KeyboardEntityLists alphabet, KeyboardEntityLists navigation,
                   KeyboardEntityLists numeric);

    const KeyboardEntityLists& alphabet() const { return alphabet_; }
    const KeyboardEntityLists& navigation() const { return navigation_; }
    const KeyboardEntityLists& numeric() const { return numeric_; }

    // Marks the keys a step's data holds and starts an empty pick order. A
    // modifier key is marked when one of its single-bit codes is set in byte
    // 0; any other key when one of its codes is among bytes 2 onwards.
    void preSelect(const std::vector<int>& data);

    // The codes of the marked regular keys in table order (main keyboard,
    // navigation, keypad; row by row), without repeats.
    QList<int> selectedRegular() const;

    // Brings the pick order in line with the marks: codes no longer marked
    // leave it, newly marked ones join at its end in table order.
    void syncOrder();
    const QList<int>& pickOrder() const { return order_; }

    // Unmarks, in all three tables, every key whose codes include `code`,
    // then brings the pick order in line.
    void unmark(int code);

    // Unmarks the modifier keys that carry the single bit `bit`; keys whose
    // code merely equals it (0x04 is also the code of A) stay marked.
    void unmarkModifier(int bit);

    // The OR of the single-bit codes (1, 2, 4 ... 128) of every marked
    // modifier key.
    int collectMod() const;

    // The eight bytes the step gets on "Confirm".
    std::vector<int> confirmedData() const;

    // "Shift", "Ctrl", "Alt" and "Win" carry a bit of the modifier byte.
    static bool isModifier(const KeyboardEntity& key);
    // The codes of a key's `hid` text; parts that are not hex are skipped.
    static QList<int> codesOf(const KeyboardEntity& key);

private:
    QList<KeyboardEntityLists> tables() const { return {alphabet_, navigation_, numeric_}; }

    KeyboardEntityLists alphabet_;
    KeyboardEntityLists navigation_;
    KeyboardEntityLists numeric_;
    QList<int> order_;
};

} // namespace pttkeys
