// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keys/key_tables.h"

#include <QList>
#include <array>
#include <optional>

namespace pttkeys {

// The keys picked for a legacy button assignment, held twice and kept in
// step: as the `selected` mark of the keys in the five tables (what the
// on-screen keyboards draw) and as two ordered lists of the same entities
// (what the download frame is built from).
//
// The rules kept after every click: a mouse button, a media key and keyboard
// keys never stand together; at most six ordinary keyboard keys; modifiers
// without limit. After a click the lists follow table order (keypad, then
// navigation, then main keyboard), which is the order of the key bytes sent.
class KeySelection {
public:
    static constexpr int kMaxOrdinaryKeys = 6;

    // The table of one layout, built from the Chinese-layout catalogue the
    // first time it is asked for.
    KeyboardEntityLists& table(TypeLayout layout);

    // Replaces the five tables (mouse, computer, alphabet, navigation,
    // numeric) with fresh ones of the given variant. The picked keys stay
    // picked: marked in the new tables, and the lists (in their order) hold
    // the new tables' entities.
    void replaceTables(KeyTableVariant variant);

    QList<KeyboardEntityPtr> selectedKeys;
    QList<KeyboardEntityPtr> selectedSpecialKeys;

    // A click on `entity`, whose mark the keyboard has already flipped.
    void getKey(int type, const KeyboardEntityPtr& entity);

    // Marks every non-modifier key of `lists` whose hid equals `hid` (any
    // letter case) and appends it to selectedKeys.
    void selectKey(KeyboardEntityLists& lists, const QString& hid);
    // The same for the modifier keys of the main keyboard.
    void selectSpecialKey(const QString& hid);
    // Marks the modifiers whose bits are set in the modifier byte, bit 0 first.
    void _procMod(int modifiers);

    static bool isSpecialKey(const QString& name);

    // Unmarks every key of the five tables and empties both lists.
    void cleanSelectKeys();

    static void clearSelection(const KeyboardEntityLists& lists);
    static void clearEqualSelection(const KeyboardEntityLists& lists, const KeyboardEntity& entity);
    static void clearNotEqualSelection(const KeyboardEntityLists& lists,
                                       const KeyboardEntity& entity);
    // Appends the marked keys of `lists`, in table order, to the lists.
    void _gather(const KeyboardEntityLists& lists);
    // Unmarks every table but the given one.
    void _clrBut(TypeLayout keep);

private:
    std::array<std::optional<KeyboardEntityLists>, kAllTypeLayouts.size()> tables_;
};

} // namespace pttkeys
