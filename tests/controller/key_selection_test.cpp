#include "support/emulated_controller.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;

namespace {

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
    key->selected = !key->selected;
    controller.getKey(key->type, key);
}

QStringList names(const QList<KeyboardEntityPtr>& keys) {
    QStringList result;
    for (const auto& key : keys)
        result << key->name;
    return result;
}

int markedCount(HomeController& c) {
    int count = 0;
    for (KeyboardEntityLists* table :
         {&c.mouseKeyboardEntityLists(), &c.computerKeyboardEntityLists(),
          &c.alphabetKeyboardEntityLists(), &c.navigationKeyboardEntityLists(),
          &c.numericKeyboardEntityLists()})
        table->forEachKey([&](const KeyboardEntityPtr& key) { count += key->selected ? 1 : 0; });
    return count;
}

} // namespace

TEST(ControllerKeySelection, ClicksKeepTableOrderAndSignalAnUpdate) {
    EmulatedController rig;
    HomeController& c = rig.controller();
    QSignalSpy updates(&c, &HomeController::updated);

    click(c, find(c.alphabetKeyboardEntityLists(), "LetterB"));
    click(c, find(c.alphabetKeyboardEntityLists(), "LetterA"));
    click(c, find(c.alphabetKeyboardEntityLists(), "Shift", "02"));
    click(c, find(c.numericKeyboardEntityLists(), "LittleOne"));
    EXPECT_EQ(names(c.selectedKeys()), QStringList({"LittleOne", "LetterA", "LetterB"}));
    EXPECT_EQ(names(c.selectedSpecialKeys()), QStringList({"Shift"}));
    EXPECT_EQ(updates.size(), 4);

    click(c, find(c.mouseKeyboardEntityLists(), "MouseLeft"));
    EXPECT_EQ(names(c.selectedKeys()), QStringList({"MouseLeft"}));
    EXPECT_TRUE(c.selectedSpecialKeys().isEmpty());
    EXPECT_EQ(markedCount(c), 1);
}

TEST(ControllerKeySelection, AKeyClickEmptiesKeyDownTextButNotKeyUpText) {
    EmulatedController rig;
    HomeController& c = rig.controller();
    c.keyDownText->setText("abc");
    c.hasKeyDownText.set(true);
    c.keyUpText->setText("xyz");
    c.hasKeyUpText.set(true);

    click(c, find(c.alphabetKeyboardEntityLists(), "LetterA"));
    EXPECT_EQ(c.keyDownText->text(), "");
    EXPECT_FALSE(c.hasKeyDownText());
    EXPECT_EQ(c.keyUpText->text(), "xyz");
    EXPECT_EQ(names(c.selectedKeys()), QStringList({"LetterA"}));
}

TEST(ControllerKeySelection, TypingTheFirstCharacterClearsEveryPickedKey) {
    EmulatedController rig;
    HomeController& c = rig.controller();
    c.onInit();
    click(c, find(c.alphabetKeyboardEntityLists(), "LetterA"));
    click(c, find(c.alphabetKeyboardEntityLists(), "Ctrl", "01"));
    ASSERT_EQ(markedCount(c), 2);

    c.hasKeyDownText.set(true);
    EXPECT_EQ(markedCount(c), 0);
    EXPECT_TRUE(c.selectedKeys().isEmpty());
    EXPECT_TRUE(c.selectedSpecialKeys().isEmpty());
}

TEST(ControllerKeySelection, DecodingHelpersMarkWithoutAnUpdate) {
    EmulatedController rig;
    HomeController& c = rig.controller();
    QSignalSpy updates(&c, &HomeController::updated);
    c._procMod(0x22);
    c.selectKey(c.navigationKeyboardEntityLists(), "4A");
    EXPECT_EQ(names(c.selectedSpecialKeys()), QStringList({"Shift", "Shift"}));
    EXPECT_EQ(names(c.selectedKeys()), QStringList({"Home"}));
    EXPECT_EQ(updates.size(), 0);

    c.cleanSelectKeys();
    EXPECT_EQ(markedCount(c), 0);
    EXPECT_EQ(updates.size(), 1);
}

TEST(ControllerKeySelection, TablesAreChineseUntilReplaced) {
    EmulatedController rig;
    HomeController& c = rig.controller();
    EXPECT_EQ(find(c.numericKeyboardEntityLists(), "LittleSeven")->toolTop, "小键盘7");
    c.replaceKeyTables(KeyTableVariant::english);
    EXPECT_EQ(find(c.numericKeyboardEntityLists(), "LittleSeven")->toolTop, "Keypad 7");
}
