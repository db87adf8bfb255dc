// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/emulated_controller.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;

namespace {

// A later match replaces an earlier one, so a name that occurs more than once, such as Shift or
// Ctrl, needs its hid to pick one key. A name that is not found fails the test and gives null.
KeyboardEntityPtr find(KeyboardEntityLists& table, const QString& name, const QString& hid = {}) {
    KeyboardEntityPtr found;
    table.forEachKey([&](const KeyboardEntityPtr& key) {
        if (key->name == name && (hid.isEmpty() || key->hid == hid))
            found = key;
    });
    EXPECT_TRUE(found) << name.toStdString();
    return found;
}

// What an on-screen keyboard does on a click.
void click(HomeController& controller, const KeyboardEntityPtr& key) {
    // The mark is flipped before the controller is told, so getKey sees the key in its new state.
    key->selected = !key->selected;
    controller.legacyAssignment().getKey(key->type, key);
}

// Keeps the order of the list, so the comparisons below check the order as well as the content.
QStringList names(const QList<KeyboardEntityPtr>& keys) {
    QStringList result;
    for (const auto& key : keys)
        result << key->name;
    return result;
}

// Counts the marks in the five tables and not the entries of the selected lists, so a key that
// left a list but stayed marked on its keyboard is noticed.
int markedCount(HomeController& c) {
    int count = 0;
    for (KeyboardEntityLists* table : {&c.legacyAssignment().mouseKeyboardEntityLists(),
                                       &c.legacyAssignment().computerKeyboardEntityLists(),
                                       &c.legacyAssignment().alphabetKeyboardEntityLists(),
                                       &c.legacyAssignment().navigationKeyboardEntityLists(),
                                       &c.legacyAssignment().numericKeyboardEntityLists()})
        table->forEachKey([&](const KeyboardEntityPtr& key) { count += key->selected ? 1 : 0; });
    return count;
}

} // namespace

TEST(ControllerKeySelection, ClicksKeepTableOrderAndSignalAnUpdate) {
    EmulatedController rig;
    HomeController& c = rig.controller();
    // The legacy feature tells its screen.
    QSignalSpy updates(&c.legacyAssignment(), &Feature::changed);

    // Clicked in the order B, A, Shift, One, but listed as One, A, B: a key's place comes from the
    // tables, not from the clicks. Shift goes to the list of special keys, and each of the four
    // clicks signals once.
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterB"));
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterA"));
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "Shift", "02"));
    click(c, find(c.legacyAssignment().numericKeyboardEntityLists(), "LittleOne"));
    EXPECT_EQ(names(c.legacyAssignment().selectedKeys()),
              QStringList({"LittleOne", "LetterA", "LetterB"}));
    EXPECT_EQ(names(c.legacyAssignment().selectedSpecialKeys()), QStringList({"Shift"}));
    EXPECT_EQ(updates.size(), 4);

    // A mouse key does not combine with keyboard keys. Picking it empties both lists and also
    // takes the marks off the earlier keys, which leaves one mark in all.
    click(c, find(c.legacyAssignment().mouseKeyboardEntityLists(), "MouseLeft"));
    EXPECT_EQ(names(c.legacyAssignment().selectedKeys()), QStringList({"MouseLeft"}));
    EXPECT_TRUE(c.legacyAssignment().selectedSpecialKeys().isEmpty());
    EXPECT_EQ(markedCount(c), 1);
}

TEST(ControllerKeySelection, AKeyClickEmptiesKeyDownTextButNotKeyUpText) {
    EmulatedController rig;
    HomeController& c = rig.controller();
    c.legacyAssignment().editKeyDownText("abc");
    c.legacyAssignment().editKeyUpText("xyz");

    // A picked key and a key-down text exclude each other, and the later action wins. The key-up
    // text is independent of both and stays.
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterA"));
    EXPECT_EQ(c.legacyAssignment().keyDownText->text(), "");
    EXPECT_FALSE(c.legacyAssignment().hasKeyDownText());
    EXPECT_EQ(c.legacyAssignment().keyUpText->text(), "xyz");
    EXPECT_EQ(names(c.legacyAssignment().selectedKeys()), QStringList({"LetterA"}));
}

TEST(ControllerKeySelection, TypingTheFirstCharacterClearsEveryPickedKey) {
    EmulatedController rig;
    HomeController& c = rig.controller();
    c.onInit();
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "LetterA"));
    click(c, find(c.legacyAssignment().alphabetKeyboardEntityLists(), "Ctrl", "01"));
    ASSERT_EQ(markedCount(c), 2);

    // The same rule the other way round: the text removes the letter and the modifier, from the
    // lists as well as from the tables.
    c.legacyAssignment().editKeyDownText("a");
    EXPECT_EQ(markedCount(c), 0);
    EXPECT_TRUE(c.legacyAssignment().selectedKeys().isEmpty());
    EXPECT_TRUE(c.legacyAssignment().selectedSpecialKeys().isEmpty());
}

TEST(ControllerKeySelection, DecodingHelpersMarkWithoutAnUpdate) {
    EmulatedController rig;
    HomeController& c = rig.controller();
    // The legacy feature tells its screen.
    QSignalSpy updates(&c.legacyAssignment(), &Feature::changed);
    // 0x22 is 0x02 plus 0x20, left and right Shift in the USB HID modifier byte, hence two entries
    // with the same name.
    c.legacyAssignment()._procMod(0x22);
    c.legacyAssignment().selectKey(c.legacyAssignment().navigationKeyboardEntityLists(), "4A");
    EXPECT_EQ(names(c.legacyAssignment().selectedSpecialKeys()), QStringList({"Shift", "Shift"}));
    EXPECT_EQ(names(c.legacyAssignment().selectedKeys()), QStringList({"Home"}));
    // Marking stays silent, so decoding several keys does not refresh the screen for each one.
    // Whoever uses these helpers has to signal the change separately.
    EXPECT_EQ(updates.size(), 0);

    // Removes three marks, two Shifts and Home, with a single signal.
    c.legacyAssignment().cleanSelectKeys();
    EXPECT_EQ(markedCount(c), 0);
    EXPECT_EQ(updates.size(), 1);
}

TEST(ControllerKeySelection, TablesAreChineseUntilReplaced) {
    EmulatedController rig;
    HomeController& c = rig.controller();
    EXPECT_EQ(find(c.legacyAssignment().numericKeyboardEntityLists(), "LittleSeven")->toolTop,
              "小键盘7");
    c.legacyAssignment().replaceKeyTables(KeyTableVariant::english);
    // The key is looked up again after the replacement. Its name is the same in both variants and
    // only the label differs, so code can go on finding keys by name.
    EXPECT_EQ(find(c.legacyAssignment().numericKeyboardEntityLists(), "LittleSeven")->toolTop,
              "Keypad 7");
}
