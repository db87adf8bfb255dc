// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/localization_service.h"
#include "support/emulated_controller.h"
#include "ui/widgets/keyboard_gen.h"
#include "ui/widgets/virtual_key_button.h"
#include "ui/widgets/virtual_keyboard.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;

namespace {

// Checks the on-screen keyboards on two levels: VirtualKeyboard alone for sizes, arrangement,
// names and faces, and KeyboardGen for marking keys, deleting, repeating and limiting the
// selection. Keys are found by object name, which joins the key's name and its hid code, as in
// key_BackSpace_2a. The marks live in key entities shared between a table and its buttons, so a
// test can set or read them from either side. A key that is not found fails the test in button(),
// which then returns null.
VirtualKeyButton* button(QWidget& keyboard, const char* objectName) {
    auto* found = keyboard.findChild<VirtualKeyButton*>(QString::fromLatin1(objectName));
    EXPECT_TRUE(found) << objectName;
    return found;
}

// The missing key has already been reported by button(), so the click is just skipped here.
void clickKey(QWidget& keyboard, const char* objectName) {
    if (VirtualKeyButton* key = button(keyboard, objectName))
        QTest::mouseClick(key, Qt::LeftButton);
}

// Counts over the whole table, row by row. The table holds pointers to its keys, so marks set
// through a button show up here even though the table is const.
int marked(const KeyboardEntityLists& table) {
    int count = 0;
    table.forEachKey([&](const KeyboardEntityPtr& key) { count += key->selected ? 1 : 0; });
    return count;
}

} // namespace

TEST(KeyboardGen, BackSpaceIsReportedOnlyWithSomethingToDelete) {
    EmulatedController rig;
    HomeController& c = rig.controller();
    KeyboardGen gen(c, c.legacyAssignment().alphabetKeyboardEntityLists(),
                    VirtualKeyboardType::alphabet, 220, 540);
    gen.show();
    // Two separate reports are counted from here on: the feature's own signal and the callback
    // given to the keyboard. They have to agree.
    QSignalSpy getKeyUpdates(&c.legacyAssignment(), &Feature::changed);
    int changes = 0;
    gen.setOnChanged([&] { ++changes; });

    VirtualKeyButton* backSpace = button(gen, "key_BackSpace_2a");
    ASSERT_TRUE(backSpace);
    // Nothing has been typed, so this press may neither mark the key nor be reported in either
    // way.
    QTest::mouseClick(backSpace, Qt::LeftButton);
    EXPECT_FALSE(backSpace->key()->selected);
    EXPECT_EQ(getKeyUpdates.size(), 0);
    EXPECT_EQ(changes, 0);

    clickKey(gen, "key_LetterA_04");
    QTest::mouseClick(backSpace, Qt::LeftButton);
    EXPECT_TRUE(backSpace->key()->selected);
    EXPECT_TRUE(backSpace->isChecked());
    // One report for A and one for the BackSpace that deleted it.
    EXPECT_EQ(getKeyUpdates.size(), 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(c.legacyAssignment().selectedKeys().size(), 2);

    // The text is empty again, so the counts stay at 2. The mark from the earlier press is not
    // taken back either.
    QTest::mouseClick(backSpace, Qt::LeftButton);
    EXPECT_TRUE(backSpace->key()->selected);
    EXPECT_EQ(getKeyUpdates.size(), 2);
}

TEST(KeyboardGen, HeldBackSpaceRepeatsUntilReleased) {
    EmulatedController rig;
    HomeController& c = rig.controller();
    KeyboardGen gen(c, c.legacyAssignment().alphabetKeyboardEntityLists(),
                    VirtualKeyboardType::alphabet, 220, 540);
    gen.show();
    clickKey(gen, "key_LetterQ_14");
    clickKey(gen, "key_LetterW_1a");
    ASSERT_EQ(gen.keyboard()->textBuffer().text(), "QW");

    int presses = 0;
    // Installed only after Q and W were typed, so that just the deletions are counted.
    gen.setOnChanged([&] { ++presses; });
    VirtualKeyButton* backSpace = button(gen, "key_BackSpace_2a");
    // A press without a release keeps the key held, and the repetition has to delete both letters
    // without further clicks.
    QTest::mousePress(backSpace, Qt::LeftButton);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return gen.keyboard()->textBuffer().text().isEmpty(); }, 5000));
    QTest::mouseRelease(backSpace, Qt::LeftButton);
    // Two deletions were reported; the release is not one more tap, and
    // presses with nothing left to delete were never reported.
    EXPECT_EQ(presses, 2);
    // The repetition ends at its first tick after the release, and reports
    // nothing more on its way out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gen.keyboard()->isRepeating(); }, 5000));
    EXPECT_EQ(presses, 2);
}

TEST(KeyboardGen, MaxSelectCountsMarksAcrossTheExtraTables) {
    EmulatedController rig;
    HomeController& c = rig.controller();
    // Tables of their own, as a macro key picker keeps them.
    const KeyboardEntityLists alphabet =
        keyboardTable(TypeLayout::alphabet, KeyTableVariant::chinese);
    const KeyboardEntityLists navigation =
        keyboardTable(TypeLayout::navigation, KeyTableVariant::chinese);
    const KeyboardEntityLists numeric =
        keyboardTable(TypeLayout::numeric, KeyTableVariant::chinese);
    KeyboardGen gen(c, alphabet, VirtualKeyboardType::alphabet, 220, 540);
    gen.setMaxSelect(6);
    // Without these lists the limit would see only the marks of the alphabet table, 3 at most in
    // the steps below, and F would be accepted.
    gen.setExtraSelectionLists({navigation, numeric});
    gen.show();

    // These two tables have no keyboard on show here, so their marks are set directly in the key
    // entities.
    navigation.list[1].list[1]->selected = true; // Home
    numeric.list[3].list[0]->selected = true;    // keypad 1
    numeric.list[4].list[0]->selected = true;    // keypad 0
    for (const char* name : {"key_LetterA_04", "key_LetterS_16", "key_LetterD_07"})
        clickKey(gen, name);
    // Home, keypad 1 and keypad 0 make 3, and A, S and D make 6, which is exactly the limit.
    ASSERT_EQ(marked(alphabet) + marked(navigation) + marked(numeric), 6);

    // This would be the seventh mark, so the press is refused and the alphabet table keeps its 3.
    clickKey(gen, "key_LetterF_09");
    EXPECT_FALSE(button(gen, "key_LetterF_09")->key()->selected);
    EXPECT_EQ(marked(alphabet), 3);

    // Pressing a marked key takes its mark off even at the limit. That leaves 5 marks, so F now
    // fits as the sixth.
    clickKey(gen, "key_LetterS_16");
    EXPECT_FALSE(button(gen, "key_LetterS_16")->key()->selected);
    clickKey(gen, "key_LetterF_09");
    EXPECT_TRUE(button(gen, "key_LetterF_09")->key()->selected);
}

TEST(VirtualKeyboard, ArrangementsGiveTheirBoxAndKeySizes) {
    struct Case {
        TypeLayout layout;
        VirtualKeyboardType type;
        double height;
        double width;
        // The box can be taller than the height asked for: 220 gives 240 for the numeric and
        // navigation keyboards and 260 for the alphabet, while a key stays at 220 / 6, about 36.7.
        int boxHeight;
        double keyHeight;
    };
    const Case cases[] = {
        {TypeLayout::mouse, VirtualKeyboardType::mouse, 34, 204, 34, 34},
        {TypeLayout::computer, VirtualKeyboardType::computer, 36, 760, 36, 36},
        {TypeLayout::numeric, VirtualKeyboardType::numeric, 220, 140, 240, 220.0 / 6},
        {TypeLayout::navigation, VirtualKeyboardType::navigation, 220, 140, 240, 220.0 / 6},
        {TypeLayout::alphabet, VirtualKeyboardType::alphabet, 220, 540, 260, 220.0 / 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.layout));
        const KeyboardEntityLists table = keyboardTable(c.layout, KeyTableVariant::english);
        VirtualKeyboard keyboard(c.type, table, c.height, c.width);
        EXPECT_EQ(keyboard.size(), QSize(int(c.width), c.boxHeight));
        for (VirtualKeyButton* key : keyboard.keyButtons()) {
            // Widget sizes are whole pixels, so a height of 36.7 can only be met to within one
            // pixel.
            EXPECT_NEAR(key->height(), c.keyHeight, 1.0) << key->objectName().toStdString();
            EXPECT_TRUE(keyboard.rect().contains(key->geometry()))
                << key->objectName().toStdString();
            EXPECT_FALSE(key->accessibleName().isEmpty());
        }
    }
}

TEST(VirtualKeyboard, RowsShareTheirWidthButSpaceTakesAThird) {
    const KeyboardEntityLists table = keyboardTable(TypeLayout::alphabet, KeyTableVariant::english);
    VirtualKeyboard keyboard(VirtualKeyboardType::alphabet, table, 220, 540);
    const int letterWidth = button(keyboard, "key_LetterQ_14")->width();
    EXPECT_NEAR(button(keyboard, "key_Tab_2b")->width(), letterWidth, 1);
    EXPECT_NEAR(button(keyboard, "key_Backslash_31")->width(), letterWidth, 1);
    // A third of the whole keyboard, 540 / 3 = 180, and not an equal share of its row.
    EXPECT_NEAR(button(keyboard, "key_Space_2c")->width(), 540.0 / 3, 1);
    EXPECT_NEAR(button(keyboard, "key_Ctrl_01")->width(), button(keyboard, "key_Menu_65")->width(),
                1);
    // Keys of a row do not overlap.
    EXPECT_LE(button(keyboard, "key_LetterQ_14")->geometry().right(),
              button(keyboard, "key_LetterW_1a")->geometry().left());

    const KeyboardEntityLists navigation =
        keyboardTable(TypeLayout::navigation, KeyTableVariant::english);
    VirtualKeyboard arrows(VirtualKeyboardType::navigation, navigation, 220, 140);
    VirtualKeyButton* up = button(arrows, "key_UpArrow_52");
    EXPECT_NEAR(up->width(), 140.0 / 3, 1);
    // Half of the width, 140 / 2 = 70, with one pixel allowed for rounding.
    EXPECT_NEAR(up->geometry().center().x(), 70, 1); // centred above the other arrows
}

TEST(VirtualKeyboard, KeyOfUnknownKindShowsPlaceholderAndCannotBePressed) {
    // The keyType "other" makes this key one of unknown kind; the remaining fields are only there
    // to complete the entry.
    QVariantMap odd{{"type", 3},    {"name", "Odd"}, {"title", "?"},       {"toolTop", "?"},
                    {"keyCode", 0}, {"scanCode", 0}, {"keyType", "other"}, {"hid", "99"}};
    // A table is a list of rows, each with a list of keys of its own; this one has a single row
    // with a single key. The result is tested before it is dereferenced, as reading may fail.
    const auto table = KeyboardEntityLists::fromJson(
        QVariantMap{{"list", QVariantList{QVariantMap{{"list", QVariantList{odd}}}}}});
    ASSERT_TRUE(table);
    VirtualKeyboard keyboard(VirtualKeyboardType::computer, *table, 36, 200);
    int reports = 0;
    keyboard.setOnKeyPress([&](const KeyboardEntityPtr&) { ++reports; });
    keyboard.show();
    VirtualKeyButton* key = button(keyboard, "key_Odd_99");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->face().lowerLine, "dd");
    EXPECT_FALSE(key->isEnabled());
    // A disabled widget does not act on mouse input, so the callback must stay silent.
    QTest::mouseClick(key, Qt::LeftButton);
    EXPECT_EQ(reports, 0);
}

TEST(KeyboardGen, FollowsTheControllersTableWhenItIsReplaced) {
    EmulatedController rig;
    HomeController& c = rig.controller();
    KeyboardGen gen(c, c.legacyAssignment().numericKeyboardEntityLists(),
                    VirtualKeyboardType::numeric, 220, 140);
    // A function rather than a table, so that the keyboard can fetch the current table again after
    // the controller has replaced it.
    gen.setTableSource([&c] { return c.legacyAssignment().numericKeyboardEntityLists(); });
    gen.show();
    VirtualKeyButton* seven = button(gen, "key_LittleSeven_5f");
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->toolTip(), "小键盘7");

    // Replaces the tables first and then announces it with update(), so that the keyboard finds
    // the English one when it asks again.
    c.legacyAssignment().replaceKeyTables(KeyTableVariant::english);
    c.update();
    // The same pointer means that the button was given a new key and not rebuilt, so `seven` can
    // still be used below.
    EXPECT_EQ(button(gen, "key_LittleSeven_5f"), seven) << "the buttons stay";
    EXPECT_EQ(seven->toolTip(), "Keypad 7");
    EXPECT_EQ(seven->accessibleName(), "Keypad 7");
    QTest::mouseClick(seven, Qt::LeftButton);
    // The mark has to land in the new table, at the first key of its second row. A button still
    // tied to the old key would mark an entity that is no longer shown.
    EXPECT_TRUE(c.legacyAssignment().numericKeyboardEntityLists().list[1].list[0]->selected);
}

// The two Shift keys share their tooltip; each is named by its side, in the
// window's language (a Chinese window reads no English words there).
TEST(VirtualKeyboard, TwinModifiersGetDistinctAccessibleNames) {
    struct Case {
        const char* language;
        KeyTableVariant variant;
        const char* left;
        const char* right;
        // In the Arabic case this is still the English table's name, although the Shift names are
        // translated.
        const char* leftCtrl;
    };
    const Case cases[] = {
        {"en", KeyTableVariant::english, "Left Shift", "Right Shift", "Left Ctrl"},
        {"zh", KeyTableVariant::chinese, "左Shift", "右Shift", "左Ctrl"},
        {"ar", KeyTableVariant::english, "Shift الأيسر", "Shift الأيمن", "Left Ctrl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the keyboard is built, since the names are checked straight
        // after construction.
        LocalizationService::applyLocale(
            LocalizationService::localeOf(QString::fromLatin1(c.language)));
        const KeyboardEntityLists table = keyboardTable(TypeLayout::alphabet, c.variant);
        VirtualKeyboard keyboard(VirtualKeyboardType::alphabet, table, 220, 540);
        EXPECT_EQ(button(keyboard, "key_Shift_02")->accessibleName(), QString::fromUtf8(c.left));
        EXPECT_EQ(button(keyboard, "key_Shift_20")->accessibleName(), QString::fromUtf8(c.right));
        EXPECT_EQ(button(keyboard, "key_Ctrl_01")->accessibleName(), QString::fromUtf8(c.leftCtrl));
        // A refresh must not bring back the tooltip that both Shift keys share.
        keyboard.refresh();
        EXPECT_EQ(button(keyboard, "key_Shift_20")->accessibleName(), QString::fromUtf8(c.right));
    }
    // The language is shared by the whole process, so it is put back for the tests that follow.
    LocalizationService::applyLocale(LocalizationService::defaultLanguage());
}

// A keyboard picture never mirrors: in a right-to-left window Esc stays at
// the top left and the Left arrow key left of the Right one.
TEST(VirtualKeyboard, RightToLeftKeepsThePhysicalArrangement) {
    const KeyboardEntityLists table = keyboardTable(TypeLayout::alphabet, KeyTableVariant::english);
    VirtualKeyboard keyboard(VirtualKeyboardType::alphabet, table, 220, 540);
    const QRect escLeftToRight = button(keyboard, "key_Esc_29")->geometry();
    keyboard.setLayoutDirection(Qt::RightToLeft);
    // Giving the keys again lays them out anew, now under the right-to-left direction; the
    // rectangle must still match exactly.
    keyboard.setKeys(table);
    EXPECT_EQ(button(keyboard, "key_Esc_29")->geometry(), escLeftToRight);

    VirtualKeyboard arrows(VirtualKeyboardType::navigation,
                           keyboardTable(TypeLayout::navigation, KeyTableVariant::english), 220,
                           140);
    arrows.setLayoutDirection(Qt::RightToLeft);
    // The keyboard gets its own table back, just to have it laid out again after the change of
    // direction.
    arrows.setKeys(arrows.keys());
    EXPECT_LT(button(arrows, "key_LeftArrow_50")->geometry().left(),
              button(arrows, "key_RightArrow_4f")->geometry().left());
}

// A key face reads as printed on the key in a right-to-left (Arabic) window
// too: "9" with "(" above it, each bracket key its own bracket, "," with "<".
// Drawn right to left, the painter would mirror "(" into ")".
TEST(VirtualKeyboard, KeyFacesReadLeftToRightInARightToLeftWindow) {
    const KeyboardEntityLists table = keyboardTable(TypeLayout::alphabet, KeyTableVariant::english);
    VirtualKeyboard leftToRight(VirtualKeyboardType::alphabet, table, 220, 540);
    std::vector<QImage> printed;
    const char* const names[] = {"key_Nine_26",         "key_Zero_27",  "key_LeftBracket_2f",
                                 "key_RightBracket_30", "key_Comma_36", "key_Point_37"};
    for (const char* name : names)
        printed.push_back(button(leftToRight, name)->grab().toImage());

    // The painter takes its direction from the application, as in an Arabic
    // window.
    struct Restore {
        // Runs on every way out of the test, the early return of a failed ASSERT included, so the
        // direction does not leak into other tests.
        ~Restore() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    } restore;
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // Owns the keyboard created below and is destroyed before `restore`, as it is declared after
    // it.
    QWidget arabicWindow;
    auto* rightToLeft =
        new VirtualKeyboard(VirtualKeyboardType::alphabet, table, 220, 540, &arabicWindow);

    VirtualKeyButton* nine = button(*rightToLeft, "key_Nine_26");
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->face().lowerLine, QStringLiteral("9"));
    EXPECT_EQ(nine->face().upperLine, QStringLiteral("("));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(names[i]);
        VirtualKeyButton* shown = button(*rightToLeft, names[i]);
        ASSERT_NE(shown, nullptr);
        // Compares the pictures pixel by pixel with those grabbed before the direction was
        // switched.
        EXPECT_EQ(shown->grab().toImage(), printed[i]) << "the face is mirrored";
    }
}

// The mouse keys of the English tables, which an Arabic window uses, are
// named in the window's language.
TEST(VirtualKeyboard, MouseKeysAreNamedInTheWindowsLanguage) {
    LocalizationService::applyLocale(LocalizationService::localeOf(QStringLiteral("ar")));
    VirtualKeyboard mouse(VirtualKeyboardType::mouse,
                          keyboardTable(TypeLayout::mouse, KeyTableVariant::english), 34, 204);
    VirtualKeyButton* left = button(mouse, "key_MouseLeft_01");
    VirtualKeyButton* five = button(mouse, "key_MouseFive_10");
    // Put back before the first ASSERT, which could leave the test early. The buttons keep the
    // texts they got while Arabic was set.
    LocalizationService::applyLocale(LocalizationService::defaultLanguage());
    ASSERT_TRUE(left && five);
    EXPECT_EQ(left->accessibleName(), QStringLiteral("زر الفأرة الأيسر"));
    EXPECT_EQ(left->face().lowerLine, QStringLiteral("أيسر"));
    EXPECT_EQ(left->face().upperLine, QStringLiteral("الفأرة"));
    EXPECT_EQ(five->toolTip(), QStringLiteral("زر الفأرة الخامس"));
}

TEST(VirtualKeyboard, AKeyPressMayReplaceTheWholeTable) {
    VirtualKeyboard keyboard(VirtualKeyboardType::mouse,
                             keyboardTable(TypeLayout::mouse, KeyTableVariant::english), 34, 204);
    // The table is replaced while the pressed button is still handling its click, so that button
    // must not be destroyed until the handler has returned.
    keyboard.setOnKeyPress([&](const KeyboardEntityPtr&) {
        keyboard.setKeys(keyboardTable(TypeLayout::computer, KeyTableVariant::english));
    });
    keyboard.show();
    clickKey(keyboard, "key_MouseLeft_01");
    // No event loop runs here, so deletions put off with deleteLater() are carried out by hand.
    // Until then findChildren() could still count the old mouse buttons.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(keyboard.keyButtons().size(), 18);
    EXPECT_EQ(keyboard.findChildren<VirtualKeyButton*>().size(), 18);
    EXPECT_TRUE(button(keyboard, "key_Play_cd_00"));
}
