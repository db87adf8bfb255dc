// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/key_selection.h"

#include <gtest/gtest.h>

using namespace pttkeys;

namespace {

// Finds a key of one table by name, and by hid for the modifiers that share
// their names.
KeyboardEntityPtr key(KeySelection& selection, TypeLayout layout, const QString& name,
                      const QString& hid = {}) {
    // The walk does not stop at a match, so the last one wins: "Shift" without a hid would give
    // the right one, 20, which stands after 02 in the table.
    KeyboardEntityPtr found;
    selection.table(layout).forEachKey([&](const KeyboardEntityPtr& entity) {
        if (entity->name == name && (hid.isEmpty() || entity->hid == hid))
            found = entity;
    });
    // ASSERT macros need a void function, so a miss is recorded here and the caller still receives
    // a null pointer.
    EXPECT_TRUE(found) << name.toStdString();
    return found;
}

// The name check is what separates a modifier from a letter with the same hid: "04" is both left
// Alt and LetterA in the alphabet table.
KeyboardEntityPtr modifier(KeySelection& selection, const QString& hid) {
    KeyboardEntityPtr found;
    selection.table(TypeLayout::alphabet).forEachKey([&](const KeyboardEntityPtr& entity) {
        if (KeySelection::isSpecialKey(entity->name) && entity->hid == hid)
            found = entity;
    });
    EXPECT_TRUE(found) << hid.toStdString();
    return found;
}

// What an on-screen keyboard does on a click: flip the mark, report the key.
void click(KeySelection& selection, const KeyboardEntityPtr& entity) {
    // The flip must come first: getKey works from the new mark and may take it back, as it does
    // for a seventh key.
    entity->selected = !entity->selected;
    selection.getKey(entity->type, entity);
}

// The hid is part of the text because left and right modifiers share a name: "Shift:02" against
// "Shift:20".
QStringList names(const QList<KeyboardEntityPtr>& keys) {
    QStringList result;
    for (const auto& entity : keys)
        result << entity->name + ":" + entity->hid;
    return result;
}

// Gathers the marks from the tables themselves, in kAllTypeLayouts order, not from the selection
// lists. Comparing both shows whether marks and lists agree.
QStringList markedKeys(KeySelection& selection) {
    QStringList result;
    for (TypeLayout layout : kAllTypeLayouts)
        selection.table(layout).forEachKey([&](const KeyboardEntityPtr& entity) {
            if (entity->selected)
                result << entity->name + ":" + entity->hid;
        });
    return result;
}

} // namespace

TEST(KeySelection, ListsFollowTableOrderWhateverTheClickOrder) {
    KeySelection selection;
    const auto a = key(selection, TypeLayout::alphabet, "LetterA");
    const auto b = key(selection, TypeLayout::alphabet, "LetterB");
    const auto leftShift = key(selection, TypeLayout::alphabet, "Shift", "02");
    const auto rightCtrl = key(selection, TypeLayout::alphabet, "Ctrl", "10");

    // B is clicked before A and right Ctrl before left Shift, the reverse of their table order, so
    // lists in click order would fail the checks below.
    click(selection, b);
    click(selection, rightCtrl);
    click(selection, a);
    click(selection, leftShift);
    EXPECT_EQ(names(selection.selectedKeys), QStringList({"LetterA:04", "LetterB:05"}));
    EXPECT_EQ(names(selection.selectedSpecialKeys), QStringList({"Shift:02", "Ctrl:10"}));

    // The order also runs across tables: numeric comes before navigation and navigation before
    // alphabet, so LittleOne leads although it was clicked after Home.
    click(selection, key(selection, TypeLayout::navigation, "Home"));
    click(selection, key(selection, TypeLayout::numeric, "LittleOne"));
    EXPECT_EQ(names(selection.selectedKeys),
              QStringList({"LittleOne:59", "Home:4a", "LetterA:04", "LetterB:05"}));
}

TEST(KeySelection, SeventhOrdinaryKeyIsUndoneButModifiersHaveNoLimit) {
    KeySelection selection;
    const QStringList six = {"LetterQ", "LetterW", "LetterE", "LetterR", "LetterT", "LetterY"};
    for (const QString& name : six)
        click(selection, key(selection, TypeLayout::alphabet, name));
    ASSERT_EQ(selection.selectedKeys.size(), 6);

    const auto seventh = key(selection, TypeLayout::numeric, "LittleSeven");
    // The click sets the mark to true and getKey sets it back to false, so the keyboard does not
    // show a key that the full list of six left out.
    click(selection, seventh);
    EXPECT_FALSE(seventh->selected);
    EXPECT_EQ(selection.selectedKeys.size(), 6);

    // These are the eight modifier bits, one key each. They go into their own list and do not
    // count toward the six, which are still full here.
    for (const char* hid : {"02", "20", "01", "08", "04", "40", "80", "10"})
        click(selection, modifier(selection, hid));
    EXPECT_EQ(selection.selectedSpecialKeys.size(), 8);
    EXPECT_EQ(selection.selectedKeys.size(), 6);

    // A second click on a picked key takes it out even when the list is full, which leaves 6 - 1 =
    // 5.
    click(selection, key(selection, TypeLayout::alphabet, "LetterE"));
    EXPECT_EQ(selection.selectedKeys.size(), 5);
    EXPECT_FALSE(key(selection, TypeLayout::alphabet, "LetterE")->selected);
}

TEST(KeySelection, MouseMediaAndKeyboardNeverStandTogether) {
    KeySelection selection;
    click(selection, key(selection, TypeLayout::alphabet, "LetterA"));
    click(selection, key(selection, TypeLayout::alphabet, "Shift", "02"));
    click(selection, key(selection, TypeLayout::alphabet, "LetterB"));

    const auto mouseLeft = key(selection, TypeLayout::mouse, "MouseLeft");
    // One mouse click drops two letters and a modifier. Both the marks and the two lists are
    // checked, since clearing just one side would leave them in disagreement.
    click(selection, mouseLeft);
    EXPECT_EQ(markedKeys(selection), QStringList({"MouseLeft:01"}));
    EXPECT_EQ(names(selection.selectedKeys), QStringList({"MouseLeft:01"}));
    EXPECT_TRUE(selection.selectedSpecialKeys.isEmpty());

    const auto play = key(selection, TypeLayout::computer, "Play");
    click(selection, play);
    EXPECT_EQ(markedKeys(selection), QStringList({"Play:cd,00"}));
    EXPECT_EQ(names(selection.selectedKeys), QStringList({"Play:cd,00"}));

    // Going from a media key back to the mouse drops Play, and the second button then replaces the
    // first: mouse buttons do not add up as letters do.
    click(selection, mouseLeft);
    click(selection, key(selection, TypeLayout::mouse, "MouseRight"));
    EXPECT_EQ(markedKeys(selection), QStringList({"MouseRight:02"}));

    click(selection, key(selection, TypeLayout::alphabet, "LetterA"));
    EXPECT_EQ(markedKeys(selection), QStringList({"LetterA:04"}));
    EXPECT_EQ(names(selection.selectedKeys), QStringList({"LetterA:04"}));
}

TEST(KeySelection, ClickingTheMarkedMouseButtonAgainLeavesNothing) {
    // Both kinds replace the earlier pick on a click, so a repeated click must count as switching
    // off and not as picking the same key anew.
    for (TypeLayout layout : {TypeLayout::mouse, TypeLayout::computer}) {
        KeySelection selection;
        const auto first = selection.table(layout).list[0].list[0];
        click(selection, first);
        click(selection, first);
        EXPECT_TRUE(markedKeys(selection).isEmpty());
        EXPECT_TRUE(selection.selectedKeys.isEmpty());
        EXPECT_TRUE(selection.selectedSpecialKeys.isEmpty());
    }
}

TEST(KeySelection, ModifierByteMarksModifiersNotTheLettersSharingTheirValue) {
    KeySelection selection;
    // 0x22 is 0x20 + 0x02, the right and the left Shift. The byte is split into bits and each bit
    // is looked up among the modifiers.
    selection._procMod(0x22);
    EXPECT_EQ(names(selection.selectedSpecialKeys), QStringList({"Shift:02", "Shift:20"}));

    KeySelection other;
    // 0x0C is 0x08 + 0x04. The list follows the bits from low to high, Alt before Win, while the
    // marks are read in table order, where Win stands first. Lists filled by clicks use table
    // order instead.
    other._procMod(0x0C);
    EXPECT_EQ(names(other.selectedSpecialKeys), QStringList({"Alt:04", "Win:08"}));
    EXPECT_EQ(markedKeys(other), QStringList({"Win:08", "Alt:04"}));
    EXPECT_TRUE(other.selectedKeys.isEmpty());
}

TEST(KeySelection, DecodedKeysKeepByteOrderAndMatchAnyCase) {
    KeySelection selection;
    // The table holds "4a" in lower case, so the comparison has to ignore case.
    selection.selectKey(selection.table(TypeLayout::navigation), "4A");
    EXPECT_EQ(names(selection.selectedKeys), QStringList({"Home:4a"}));
    EXPECT_TRUE(key(selection, TypeLayout::navigation, "Home")->selected);

    // Unlike a click, selectKey appends in call order and does not clear other kinds: B stays
    // before A, and SoundPlus joins the keyboard keys. A hid that the table lacks, such as "03"
    // for the mouse, changes nothing.
    selection.selectKey(selection.table(TypeLayout::alphabet), "05");
    selection.selectKey(selection.table(TypeLayout::alphabet), "04"); // not left Alt
    selection.selectKey(selection.table(TypeLayout::computer), "E9,00");
    selection.selectKey(selection.table(TypeLayout::mouse), "03"); // no such button
    EXPECT_EQ(names(selection.selectedKeys),
              QStringList({"Home:4a", "LetterB:05", "LetterA:04", "SoundPlus:e9,00"}));
    EXPECT_FALSE(key(selection, TypeLayout::alphabet, "Alt", "04")->selected);
}

TEST(KeySelection, CleanUnmarksEverythingAndReplacedTablesKeepThePickedKeys) {
    KeySelection selection;
    click(selection, key(selection, TypeLayout::alphabet, "LetterA"));
    // Adds left Ctrl, so that both lists and the marks hold something before the clean.
    selection._procMod(0x01);
    selection.cleanSelectKeys();
    EXPECT_TRUE(markedKeys(selection).isEmpty());
    EXPECT_TRUE(selection.selectedKeys.isEmpty());
    EXPECT_TRUE(selection.selectedSpecialKeys.isEmpty());

    const auto seven = key(selection, TypeLayout::numeric, "LittleSeven");
    EXPECT_EQ(seven->toolTop, "小键盘7");
    click(selection, seven);
    selection.replaceTables(KeyTableVariant::english);
    // The key is looked up again because the earlier pointer came from the replaced table. The
    // pick must carry over to the new entry, whose tooltip is now English.
    const auto englishSeven = key(selection, TypeLayout::numeric, "LittleSeven");
    EXPECT_EQ(englishSeven->toolTop, "Keypad 7");
    EXPECT_TRUE(englishSeven->selected);
    // The lists point at the new table's key, so the marks and the download agree.
    EXPECT_EQ(selection.selectedKeys, QList<KeyboardEntityPtr>{englishSeven});
}
