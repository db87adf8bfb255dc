// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/keyboard_entity_lists.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace pttkeys;

namespace {

// The smallest map that converts: without any one of these six keys it fails. Tests change their
// own copy of it.
QVariantMap requiredOnly() {
    return {
        {"type", 3},      {"name", "LetterA"}, {"title", "A"},
        {"toolTop", "A"}, {"keyCode", 65},     {"scanCode", 30},
    };
}

// Wraps rows in the outer "list"; row() does the same one level down, so table({row({key})}) is a
// table with a single key.
QVariantMap table(const QVariantList& rows) {
    return {{"list", rows}};
}
QVariantMap row(const QVariantList& keys) {
    return {{"list", keys}};
}

} // namespace

TEST(KeyboardEntity, RequiredKeysOnlyTakeEveryDefault) {
    QString error;
    // The fifteen fields left out here must take their defaults, and the hid default is "00", not
    // an empty text.
    const auto entity = KeyboardEntity::fromJson(requiredOnly(), &error);
    ASSERT_TRUE(entity) << error.toStdString();
    EXPECT_EQ(entity->type, 3);
    EXPECT_EQ(entity->name, "LetterA");
    EXPECT_EQ(entity->keyCode, 65);
    EXPECT_EQ(entity->scanCode, 30);
    EXPECT_EQ(entity->subTitle, "");
    EXPECT_EQ(entity->hid, "00");
    EXPECT_EQ(entity->image, "");
    EXPECT_EQ(entity->keyType, "string");
    for (double size : {entity->height, entity->width, entity->marginLeft, entity->marginRight,
                        entity->marginTop, entity->marginBottom})
        EXPECT_EQ(size, 0.0);
    EXPECT_FALSE(entity->selected);
    EXPECT_EQ(entity->selectedColor, "FF000000");
    EXPECT_EQ(entity->textColor, "00000000");
    EXPECT_EQ(entity->borderColor, "FF979797");
    EXPECT_EQ(entity->fontSize, 14.0);
}

TEST(KeyboardEntity, NullOptionalValuesTakeDefaultsAndNumbersBecomeDoubles) {
    QVariantMap map = requiredOnly();
    // A JSON null arrives as a value that is present but null. For an optional field it counts as
    // absent; for a required one such as "title" it is an error, as a later test shows.
    map["hid"] = QVariant::fromValue(nullptr);
    map["selected"] = QVariant::fromValue(nullptr);
    // A whole number is widened to double, but the text "12" is refused further down.
    map["fontSize"] = 12;
    map["width"] = 33.5;
    const auto entity = KeyboardEntity::fromJson(map);
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->hid, "00");
    EXPECT_FALSE(entity->selected);
    EXPECT_DOUBLE_EQ(entity->fontSize, 12.0);
    EXPECT_DOUBLE_EQ(entity->width, 33.5);
}

TEST(KeyboardEntity, ToJsonHasAllFieldsAndRoundTrips) {
    QVariantMap map = requiredOnly();
    map["subTitle"] = "!";
    map["selected"] = true;
    const auto entity = KeyboardEntity::fromJson(map);
    ASSERT_TRUE(entity);

    const QVariantMap json = entity->toJson();
    // Six required and fifteen optional fields make 21. Checking the size and then each name rules
    // out both a missing and an extra field.
    ASSERT_EQ(KeyboardEntity::fieldNames().size(), 21);
    EXPECT_EQ(QStringList(json.keys()).size(), 21);
    for (const QString& field : KeyboardEntity::fieldNames())
        EXPECT_TRUE(json.contains(field)) << field.toStdString();
    // Defaults are written out rather than skipped, so the output does not depend on which fields
    // the input had.
    EXPECT_EQ(json["hid"], "00");
    EXPECT_EQ(json["fontSize"], 14.0);
    EXPECT_EQ(json["selected"], true);

    const auto again = KeyboardEntity::fromJson(json);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->toJson(), json);
}

TEST(KeyboardEntity, MissingOrMistypedValuesFailWithAMessage) {
    struct Case {
        const char* key;
        QVariant value; // invalid QVariant: remove the key
    };
    // The first six cases leave out one required key each; the rest give a wrong type. Nothing is
    // converted on the way: 65.5 is not cut to 65, 1 is not true, and 1 << 40 does not fit a
    // 32-bit int.
    const Case cases[] = {
        {"type", {}},
        {"name", {}},
        {"title", {}},
        {"toolTop", {}},
        {"keyCode", {}},
        {"scanCode", {}},
        {"type", "3"},
        {"keyCode", 65.5},
        {"name", 5},
        {"title", QVariant::fromValue(nullptr)},
        {"hid", 4},
        {"keyType", true},
        {"fontSize", "12"},
        {"selected", 1},
        {"borderColor", 0xFF},
        {"scanCode", qlonglong(1) << 40},
    };
    for (const Case& c : cases) {
        QVariantMap map = requiredOnly();
        if (c.value.isValid())
            map[c.key] = c.value;
        else
            map.remove(c.key);
        QString error;
        EXPECT_FALSE(KeyboardEntity::fromJson(map, &error)) << c.key;
        // The message must name the field at fault, since it is what a reader has to find the bad
        // entry by.
        EXPECT_TRUE(error.contains(c.key)) << error.toStdString();
    }
}

TEST(KeyboardEntityLists, MalformedNestingFailsWithoutPartialTable) {
    const QVariantMap good = requiredOnly();
    QVariantMap bad = requiredOnly();
    bad.remove("title");
    // The last three cases put a good row first, so a conversion that keeps what it has read so
    // far would return a table and fail here.
    const QVariantMap cases[] = {
        {},                                     // no "list"
        {{"list", "rows"}},                     // "list" is not a list
        table({"not a row"}),                   // row is not a map
        table({row({good}), QVariantMap{}}),    // row without "list"
        table({row({good}), row({good, 7})}),   // key is not a map
        table({row({good}), row({good, bad})}), // key misses a required value
    };
    for (const QVariantMap& map : cases) {
        QString error;
        EXPECT_FALSE(KeyboardEntityLists::fromJson(map, &error));
        EXPECT_FALSE(error.isEmpty());
    }

    QString error;
    // Positions in the message count from 0: the bad key is the second key of the second row,
    // hence "row 1" and "key 1".
    KeyboardEntityLists::fromJson(table({row({good}), row({good, bad})}), &error);
    EXPECT_TRUE(error.contains("row 1")) << error.toStdString();
    EXPECT_TRUE(error.contains("key 1")) << error.toStdString();
}

TEST(KeyboardEntityLists, EmptyRowsStayInPlaceAndTablesRoundTrip) {
    // The empty row in the middle must count as a row but add no key: three rows, two keys.
    // Dropping it would shift the last row up.
    const QVariantMap map = table({row({requiredOnly()}), row({}), row({requiredOnly()})});
    const auto converted = KeyboardEntityLists::fromJson(map);
    ASSERT_TRUE(converted);
    ASSERT_EQ(converted->list.size(), 3);
    EXPECT_TRUE(converted->list[1].list.isEmpty());
    EXPECT_EQ(converted->keyCount(), 2);

    const auto again = KeyboardEntityLists::fromJson(converted->toJson());
    ASSERT_TRUE(again);
    // The comparison goes through JSON because the two tables hold separate key objects, so their
    // pointers would differ.
    EXPECT_EQ(again->toJson(), converted->toJson());
}

TEST(KeyboardEntityLists, ConvertsFromJsonText) {
    // Covers the path from real JSON text, where Qt picks the number types: keyCode 1 must still
    // pass as an int and 12.0 as a double, and the null subtitle must become an empty text.
    const auto document = QJsonDocument::fromJson(R"({"list":[{"list":[
        {"type":1,"name":"MouseLeft","title":"Left","toolTop":"Mouse Left",
         "keyCode":1,"scanCode":1,"hid":"01","fontSize":12.0,"subTitle":null}]}]})");
    QString error;
    const auto converted = KeyboardEntityLists::fromJson(document.object(), &error);
    ASSERT_TRUE(converted) << error.toStdString();
    const KeyboardEntity& key = *converted->list[0].list[0];
    EXPECT_EQ(key.hid, "01");
    EXPECT_EQ(key.subTitle, "");
    EXPECT_DOUBLE_EQ(key.fontSize, 12.0);
}
