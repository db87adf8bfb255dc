// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/key_tables.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace pttkeys;

namespace {

// Both variants must have the same shape, so the shape test runs over this list and a new variant
// has to be added here to be covered.
const KeyTableVariant kVariants[] = {KeyTableVariant::chinese, KeyTableVariant::english};

// The expected layout of one table: the type number its keys carry and the number of keys in each
// row, top to bottom.
struct TableShape {
    TypeLayout layout;
    int type;
    std::vector<int> rowSizes;
};

// The rows add up to 5 + 18 + 17 + 13 + 74 = 127 keys. Numeric, navigation and alphabet share type
// 3, so the type alone does not tell these tables apart. The 0 in navigation is an empty row that
// must stay, or the rows after it would move up.
const TableShape kShapes[] = {
    {TypeLayout::mouse, 1, {5}},
    {TypeLayout::computer, 2, {18}},
    {TypeLayout::numeric, 3, {4, 4, 3, 4, 2}},
    {TypeLayout::navigation, 3, {3, 3, 3, 0, 1, 3}},
    {TypeLayout::alphabet, 3, {13, 14, 14, 13, 12, 8}},
};

// A failed conversion is reported here with its message and gives an empty table, so callers can
// go on without testing an optional. Code that then indexes rows has to check the size first.
KeyboardEntityLists convert(const QVariantMap& map) {
    QString error;
    auto table = KeyboardEntityLists::fromJson(map, &error);
    EXPECT_TRUE(table) << error.toStdString();
    return table.value_or(KeyboardEntityLists{});
}

// Needs both name and hid, since "Alt" alone fits two keys and "04" alone fits a letter too. Gives
// null when nothing matches.
KeyboardEntityPtr findKey(const KeyboardEntityLists& table, const QString& name,
                          const QString& hid) {
    KeyboardEntityPtr found;
    table.forEachKey([&](const KeyboardEntityPtr& key) {
        if (key->name == name && key->hid == hid)
            found = key;
    });
    return found;
}

} // namespace

TEST(KeyTables, EveryTableHasItsRowsKeysAndType) {
    for (KeyTableVariant variant : kVariants) {
        int total = 0;
        for (const TableShape& shape : kShapes) {
            const KeyboardEntityLists table = convert(keyboardMap(shape.layout, variant));
            // Must be an ASSERT: the loop below indexes the table by the expected rows and would
            // run past the end of a shorter one.
            ASSERT_EQ(table.list.size(), qsizetype(shape.rowSizes.size()));
            for (std::size_t row = 0; row < shape.rowSizes.size(); ++row)
                EXPECT_EQ(table.list[row].list.size(), shape.rowSizes[row]) << "row " << row;
            // A fresh table starts with no marks, so a new selection begins empty.
            table.forEachKey([&](const KeyboardEntityPtr& key) {
                EXPECT_EQ(key->type, shape.type) << key->name.toStdString();
                EXPECT_TRUE(key->keyType == "string" || key->keyType == "action");
                EXPECT_FALSE(key->selected);
            });
            total += table.keyCount();
        }
        EXPECT_EQ(total, 127);
    }
}

TEST(KeyTables, HidTextsAreLowerCaseHexBytesAndUniqueWithinATable) {
    // Accepts "5f" and "2a,02" but not "4A", "5" or "2a,".
    const QRegularExpression format("^[0-9a-f]{2}(,[0-9a-f]{2})*$");
    for (const TableShape& shape : kShapes) {
        // Starts empty for each table, because uniqueness is required within a table and not
        // across tables: "08" is a mouse button in one and Win in another.
        QSet<QString> seen;
        // Checking the Chinese tables is enough: the next test requires the English ones to have
        // the same hid texts.
        convert(chinaKeyboard(shape.layout)).forEachKey([&](const KeyboardEntityPtr& key) {
            EXPECT_TRUE(format.match(key->hid).hasMatch()) << key->hid.toStdString();
            // Media keys carry two bytes, such as "2a,02"; keys of the other tables carry one.
            const int bytes = shape.layout == TypeLayout::computer ? 2 : 1;
            EXPECT_EQ(key->hid.split(',').size(), bytes) << key->name.toStdString();
            // Modifier bits share values with usage IDs ("04" left Alt and A).
            const bool modifier = QStringList({"Shift", "Ctrl", "Alt", "Win"}).contains(key->name);
            // The prefix gives "mod:04" for left Alt and "key:04" for A, so this expected overlap
            // passes while two letters with one value still fail.
            const QString identity = (modifier ? "mod:" : "key:") + key->hid;
            EXPECT_FALSE(seen.contains(identity)) << identity.toStdString();
            seen.insert(identity);
        });
    }
}

TEST(KeyTables, VariantsDifferOnlyInTooltipsAndMouseLabels) {
    for (const TableShape& shape : kShapes) {
        const KeyboardEntityLists zh = convert(chinaKeyboard(shape.layout));
        const KeyboardEntityLists en = convert(englishKeyboard(shape.layout));
        QVariantList zhKeys, enKeys;
        // The JSON form holds every field of a key, so a field added later is compared here
        // without a change to this test.
        zh.forEachKey([&](const KeyboardEntityPtr& key) { zhKeys.append(key->toJson()); });
        en.forEachKey([&](const KeyboardEntityPtr& key) { enKeys.append(key->toJson()); });
        ASSERT_EQ(zhKeys.size(), enKeys.size());
        for (qsizetype i = 0; i < zhKeys.size(); ++i) {
            QVariantMap a = zhKeys[i].toMap();
            QVariantMap b = enKeys[i].toMap();
            // Mouse keys also differ in their labels and font size: MouseFour is "4键" at 14 in
            // Chinese and has 12 in English. In the other tables a difference in these fields is
            // an error.
            QStringList ignored{"toolTop"};
            if (shape.layout == TypeLayout::mouse)
                ignored << "title"
                        << "subTitle"
                        << "fontSize";
            // The ignored fields are removed from both copies, so the maps must agree in what is
            // left, among it name, hid and key codes.
            for (const QString& field : ignored) {
                a.remove(field);
                b.remove(field);
            }
            EXPECT_EQ(a, b) << a["name"].toString().toStdString();
        }
    }
}

// The title, subtitle and image are given once, as the Chinese table has them, and the tooltip for
// both variants. The font size is listed for English alone because it is 14 for each Chinese
// sample.
TEST(KeyTables, SampleKeysCarryTheirExactTexts) {
    struct Sample {
        TypeLayout layout;
        const char* name;
        const char* hid;
        const char* title;
        const char* subTitle;
        const char* image;
        const char* toolTopZh;
        const char* toolTopEn;
        double fontSizeEn;
    };
    const Sample samples[] = {
        {TypeLayout::mouse, "MouseFour", "08", "4键", "鼠标", "", "鼠标4键", "Mouse Four Button",
         12},
        {TypeLayout::computer, "Collect", "2a,02", "collect", "", "collect.png", "浏览器-收藏夹",
         "Browser Favorites", 14},
        {TypeLayout::numeric, "LittleSeven", "5f", "7", "", "", "小键盘7", "Keypad 7", 14},
        {TypeLayout::numeric, "LittleEnter", "58", "Enter", "", "return.png", "小键盘Enter",
         "Keypad Enter", 14},
        {TypeLayout::navigation, "PageUp", "4b", "Page", "Up", "", "PageUp", "PageUp", 14},
        {TypeLayout::navigation, "UpArrow", "52", "uparrow", "", "uparrow.png", "上", "Up Arrow",
         14},
        {TypeLayout::alphabet, "GraveAccent", "35", "`", "~", "", "`", "`", 14},
        {TypeLayout::alphabet, "SingleQuote", "34", "'", "\"", "", "'", "'", 14},
        {TypeLayout::alphabet, "Backslash", "31", "\\", "", "", "\\", "\\", 14},
        {TypeLayout::alphabet, "Win", "08", "win", "", "win.png", "左Win", "Left Win", 14},
        {TypeLayout::alphabet, "Alt", "04", "Alt", "", "", "左Alt", "Left Alt", 14},
        {TypeLayout::alphabet, "Ctrl", "10", "Ctrl", "", "", "右Ctrl", "Right Ctrl", 14},
        {TypeLayout::alphabet, "Return", "28", "Return", "", "", "Enter", "Enter", 14},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.name);
        // The table is a temporary that ends with this statement, so the returned pointer itself
        // has to keep the key alive.
        const auto zh = findKey(convert(chinaKeyboard(s.layout)), s.name, s.hid);
        const auto en = findKey(convert(englishKeyboard(s.layout)), s.name, s.hid);
        // Ends the test at the first sample not found, before the null pointer would be read.
        ASSERT_TRUE(zh && en);
        EXPECT_EQ(zh->title, QString::fromUtf8(s.title));
        EXPECT_EQ(zh->subTitle, QString::fromUtf8(s.subTitle));
        EXPECT_EQ(zh->image, QString::fromUtf8(s.image));
        EXPECT_EQ(zh->toolTop, QString::fromUtf8(s.toolTopZh));
        EXPECT_EQ(en->toolTop, QString::fromUtf8(s.toolTopEn));
        EXPECT_EQ(zh->fontSize, 14.0);
        EXPECT_EQ(en->fontSize, s.fontSizeEn);
    }
}

TEST(KeyTables, EnglishMouseLabels) {
    const KeyboardEntityLists en = convert(englishKeyboard(TypeLayout::mouse));
    QStringList titles;
    en.forEachKey([&](const KeyboardEntityPtr& key) {
        titles << key->title;
        EXPECT_EQ(key->subTitle, "Mouse");
    });
    // The list also fixes the order of the buttons, since forEachKey walks the table from its
    // first key on.
    EXPECT_EQ(titles, QStringList({"Left", "Right", "Middle", "Four", "Five"}));
}

TEST(KeyTables, AlphabetModifiersCarryTheirModifierBits) {
    QStringList modifiers;
    convert(chinaKeyboard(TypeLayout::alphabet)).forEachKey([&](const KeyboardEntityPtr& key) {
        if (QStringList({"Shift", "Ctrl", "Alt", "Win"}).contains(key->name))
            modifiers << key->hid;
    });
    // In table order: left and right Shift, left Ctrl, left Win, left and right Alt, right Win,
    // right Ctrl. Each value is one bit and together they make 0xFF, so a modifier byte can be
    // matched bit by bit.
    EXPECT_EQ(modifiers, QStringList({"02", "20", "01", "08", "04", "40", "80", "10"}));
}

TEST(KeyTables, EachCallGivesAnIndependentTable) {
    for (const TableShape& shape : kShapes) {
        const KeyboardEntityLists first = convert(chinaKeyboard(shape.layout));
        const KeyboardEntityLists second = convert(chinaKeyboard(shape.layout));
        // The table is const but its keys are reached through pointers, so the mark can still be
        // set. Had the calls shared keys, one selection would show up in another.
        first.list[0].list[0]->selected = true;
        EXPECT_FALSE(second.list[0].list[0]->selected);
        // The ready-made table must be independent as well, not just the maps converted here.
        EXPECT_FALSE(
            keyboardTable(shape.layout, KeyTableVariant::chinese).list[0].list[0]->selected);
    }
}

// Copying a table copies the pointers, not the keys. Code that needs its own marks has to ask for
// a new table instead of copying one.
TEST(KeyTables, CopiesOfATableShareTheirKeys) {
    const KeyboardEntityLists table = keyboardTable(TypeLayout::numeric, KeyTableVariant::english);
    const KeyboardEntityLists copy = table;
    copy.list[3].list[0]->selected = true;
    EXPECT_TRUE(table.list[3].list[0]->selected);
}
