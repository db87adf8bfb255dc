// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/key_selection.h"

#include <map>
#include <vector>

namespace pttkeys {

namespace {

// Turns clicks and stored codes into a set of picked keys and carries that set from one table
// variant to another. A click starts from the marks: the keyboard has flipped one, getKey settles
// the marks across the tables and rebuilds both lists from them. Stored codes go the other way:
// selectKey, selectSpecialKey and _procMod look a code up, mark the key and append it. Both ways
// work because tables and lists share the same entities, so replaceTables, which brings in new
// entities, must move marks and list entries together.
std::size_t slot(TypeLayout layout) {
    return static_cast<std::size_t>(layout);
}

} // namespace

KeyboardEntityLists& KeySelection::table(TypeLayout layout) {
    // The layout's number is the index into tables_. A table is built once and then kept, so after
    // replaceTables this returns the variant chosen there and the Chinese default no longer
    // applies.
    auto& entry = tables_[slot(layout)];
    if (!entry)
        entry = keyboardTable(layout, KeyTableVariant::chinese);
    return *entry;
}

void KeySelection::replaceTables(KeyTableVariant variant) {
    // The variants hold the same keys in the same places, only their labels
    // differ: each picked key is found again at its place (or, failing that,
    // by its code) and marked there, so the keyboards show what a download
    // would send.
    std::map<const KeyboardEntity*, KeyboardEntityPtr> carried;
    for (TypeLayout layout : {TypeLayout::mouse, TypeLayout::computer, TypeLayout::alphabet,
                              TypeLayout::navigation, TypeLayout::numeric}) {
        // Holds shared pointers, so the old keys outlive the table that is replaced below. It
        // stays empty when this layout was not built yet; then there is nothing to carry over.
        std::vector<KeyboardEntityPtr> before;
        if (tables_[slot(layout)])
            tables_[slot(layout)]->forEachKey(
                [&](const KeyboardEntityPtr& key) { before.push_back(key); });
        tables_[slot(layout)] = keyboardTable(layout, variant);
        std::vector<KeyboardEntityPtr> after;
        tables_[slot(layout)]->forEachKey(
            [&](const KeyboardEntityPtr& key) { after.push_back(key); });
        // The hid alone is ambiguous, because a modifier stores its bit and an ordinary key its
        // usage code: "04" is bit 2 (left Alt) for one and the letter A for the other. Comparing
        // isSpecialKey as well keeps the two apart. Titles and tooltips are left out since they
        // change with the variant.
        auto same = [](const KeyboardEntity& a, const KeyboardEntity& b) {
            return a.type == b.type && a.hid.compare(b.hid, Qt::CaseInsensitive) == 0 &&
                   isSpecialKey(a.name) == isSpecialKey(b.name);
        };
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (!before[i]->selected)
                continue;
            KeyboardEntityPtr match;
            if (i < after.size() && same(*before[i], *after[i]))
                match = after[i];
            // Runs only when the same position did not fit, and stops at the first equal key in
            // table order.
            for (std::size_t j = 0; !match && j < after.size(); ++j)
                if (same(*before[i], *after[j]))
                    match = after[j];
            if (match) {
                match->selected = true;
                // Keyed by the old entity's address, because the lists still point at the old
                // entities and are redirected through this map after the loop.
                carried[before[i].get()] = match;
            }
        }
    }
    // The lists keep their order (the order of the key bytes sent).
    for (QList<KeyboardEntityPtr>* list : {&selectedKeys, &selectedSpecialKeys})
        for (KeyboardEntityPtr& key : *list)
            if (auto found = carried.find(key.get()); found != carried.end())
                key = found->second;
}

bool KeySelection::isSpecialKey(const QString& name) {
    return name == QLatin1String("Shift") || name == QLatin1String("Ctrl") ||
           name == QLatin1String("Alt") || name == QLatin1String("Win");
}

// The size test reads the list as it was before this click, so it has to come before the lists are
// emptied. With six keys listed and a seventh just marked, the mark is taken back here and _gather
// finds the old six again; without this it would collect seven. The entity reference must not
// point into either list, because both are cleared while it is still in use.
void KeySelection::getKey(int type, const KeyboardEntityPtr& entity) {
    // A seventh ordinary key is refused by undoing the mark the keyboard has
    // just set; unmarking one of six stays as it is.
    if (!isSpecialKey(entity->name) && entity->type == KeyboardEntity::kKeyboardType &&
        selectedKeys.size() >= kMaxOrdinaryKeys) {
        for (TypeLayout layout :
             {TypeLayout::numeric, TypeLayout::navigation, TypeLayout::alphabet})
            clearEqualSelection(table(layout), *entity);
    }

    selectedKeys.clear();
    selectedSpecialKeys.clear();

    switch (type) {
    case KeyboardEntity::kMouseType:
        // When the click removed the mark, nothing is appended and the selection ends up empty.
        // Keys that share the entity's name keep their mark; the rest of this table and the other
        // tables lose theirs.
        if (entity->selected)
            selectedKeys.append(entity);
        clearNotEqualSelection(table(TypeLayout::mouse), *entity);
        _clrBut(TypeLayout::mouse);
        break;
    case KeyboardEntity::kConsumerType:
        if (entity->selected)
            selectedKeys.append(entity);
        clearNotEqualSelection(table(TypeLayout::computer), *entity);
        _clrBut(TypeLayout::computer);
        break;
    default:
        // Keyboard keys exclude mouse and media keys, so those marks go first. The three keyboard
        // tables are then read in the order that fixes the order of the key bytes; changing this
        // sequence changes what is sent.
        clearSelection(table(TypeLayout::mouse));
        clearSelection(table(TypeLayout::computer));
        for (TypeLayout layout :
             {TypeLayout::numeric, TypeLayout::navigation, TypeLayout::alphabet})
            _gather(table(layout));
        break;
    }
}

// Adds to what is already picked and does not apply the limit of six, which getKey enforces. Call
// cleanSelectKeys first to start from an empty selection.
void KeySelection::selectKey(KeyboardEntityLists& lists, const QString& hid) {
    lists.forEachKey([&](const KeyboardEntityPtr& key) {
        if (!isSpecialKey(key->name) && key->hid.compare(hid, Qt::CaseInsensitive) == 0) {
            key->selected = true;
            selectedKeys.append(key);
        }
    });
}

void KeySelection::selectSpecialKey(const QString& hid) {
    table(TypeLayout::alphabet).forEachKey([&](const KeyboardEntityPtr& key) {
        if (isSpecialKey(key->name) && key->hid.compare(hid, Qt::CaseInsensitive) == 0) {
            key->selected = true;
            selectedSpecialKeys.append(key);
        }
    });
}

void KeySelection::_procMod(int modifiers) {
    for (int bit = 0; bit < 8; ++bit) {
        // The bit's value is written as two-digit lower-case hex to match the hid form of the
        // modifier keys. For 0x22, bit 1 gives "02" and bit 5 gives "20", so two lookups are made.
        // Bits above 7 are ignored.
        const int value = 1 << bit;
        if (modifiers & value)
            selectSpecialKey(QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')));
    }
}

void KeySelection::cleanSelectKeys() {
    for (TypeLayout layout : {TypeLayout::mouse, TypeLayout::computer, TypeLayout::alphabet,
                              TypeLayout::numeric, TypeLayout::navigation})
        clearSelection(table(layout));
    selectedKeys.clear();
    selectedSpecialKeys.clear();
}

// The lists are const, yet the marks can change: constness stops at the shared pointers and does
// not reach the entities behind them.
void KeySelection::clearSelection(const KeyboardEntityLists& lists) {
    lists.forEachKey([](const KeyboardEntityPtr& key) { key->selected = false; });
}

void KeySelection::clearEqualSelection(const KeyboardEntityLists& lists,
                                       const KeyboardEntity& entity) {
    const QString name = entity.name; // entity may be one of the keys cleared
    lists.forEachKey([&](const KeyboardEntityPtr& key) {
        if (key->name == name)
            key->selected = false;
    });
}

void KeySelection::clearNotEqualSelection(const KeyboardEntityLists& lists,
                                          const KeyboardEntity& entity) {
    const QString name = entity.name;
    lists.forEachKey([&](const KeyboardEntityPtr& key) {
        if (key->name != name)
            key->selected = false;
    });
}

// Appends without emptying the lists, so getKey clears them once and then calls this for one table
// after another.
void KeySelection::_gather(const KeyboardEntityLists& lists) {
    lists.forEachKey([&](const KeyboardEntityPtr& key) {
        if (!key->selected)
            return;
        if (isSpecialKey(key->name))
            selectedSpecialKeys.append(key);
        else
            selectedKeys.append(key);
    });
}

void KeySelection::_clrBut(TypeLayout keep) {
    for (TypeLayout layout : kAllTypeLayouts)
        if (layout != keep)
            clearSelection(table(layout));
}

} // namespace pttkeys
