// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/key_tables.h"

#include "keys/key_row.h"

#include <QVariantList>

namespace pttkeys {

namespace {

// Builds the key tables from the constant rows by way of the map form. keyboardTable asks
// keyboardMap for a nested map (table, rows, keys), which mouseTableMap or tableMap assembles, and
// hands it to KeyboardEntityLists::fromJson. Going through that conversion lets fields a row does
// not mention take the defaults of KeyboardEntity.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Only the entries a table key actually has go into its map; everything else
// takes the record's defaults on conversion.
QVariantMap keyMap(int type, const KeyRow& key, KeyTableVariant variant) {
    // English falls back to the Chinese tooltip only for a null pointer; an empty English text is
    // used as it is.
    const char* toolTop =
        (variant == KeyTableVariant::english && key.toolTopEn) ? key.toolTopEn : key.toolTopZh;
    // KeyboardEntity::fromJson requires type, name, title, toolTop, keyCode and scanCode, so these
    // must stay in the map even when a text is empty.
    QVariantMap map{
        {QStringLiteral("type"), type},
        {QStringLiteral("name"), text(key.name)},
        {QStringLiteral("title"), text(key.title)},
        {QStringLiteral("toolTop"), text(toolTop)},
        {QStringLiteral("keyType"), text(key.keyType)},
        {QStringLiteral("keyCode"), key.keyCode},
        {QStringLiteral("scanCode"), key.scanCode},
        {QStringLiteral("hid"), text(key.hid)},
    };
    // Looks at the first character, so subTitle and image must point to a string, an empty one for
    // "none", and must not be null.
    if (*key.subTitle)
        map.insert(QStringLiteral("subTitle"), text(key.subTitle));
    if (*key.image)
        map.insert(QStringLiteral("image"), text(key.image));
    return map;
}

QVariantMap tableMap(int type, const KeyTableRows& rows, KeyTableVariant variant) {
    // Starts with rowCount empty rows, and key.row is a zero-based index that must stay below it.
    // With rowCount 3 and keys in rows 0 and 2 only, row 1 remains as an empty list and still
    // becomes a row map, which keeps the spacer in the layout.
    QList<QVariantList> keysPerRow(rows.rowCount);
    for (const KeyRow& key : rows.keys)
        keysPerRow[key.row].append(keyMap(type, key, variant));

    QVariantList rowMaps;
    for (const QVariantList& keys : keysPerRow)
        rowMaps.append(QVariantMap{{QStringLiteral("list"), keys}});
    return {{QStringLiteral("list"), rowMaps}};
}

// Takes the labels and tooltips of the chosen language as they stand; unlike keyMap, there is no
// fallback to the Chinese tooltip.
QVariantMap mouseTableMap(KeyTableVariant variant) {
    const bool english = variant == KeyTableVariant::english;
    QVariantList keys;
    for (const MouseKeyRow& key : mouseKeyRows()) {
        QVariantMap map{
            {QStringLiteral("type"), KeyboardEntity::kMouseType},
            {QStringLiteral("name"), text(key.name)},
            {QStringLiteral("title"), text(english ? key.titleEn : key.titleZh)},
            {QStringLiteral("subTitle"), text(english ? key.subTitleEn : key.subTitleZh)},
            {QStringLiteral("toolTop"), text(english ? key.toolTopEn : key.toolTopZh)},
            {QStringLiteral("keyType"), text(key.keyType)},
            {QStringLiteral("keyCode"), key.keyCode},
            {QStringLiteral("scanCode"), key.scanCode},
            {QStringLiteral("hid"), text(key.hid)},
        };
        // The English labels are longer and get a smaller font.
        if (english)
            map.insert(QStringLiteral("fontSize"), 12);
        keys.append(map);
    }
    // Mouse rows carry no row number, so all buttons form a single row, wrapped in the same
    // nesting as the other tables.
    const QVariantList rows{QVariantMap{{QStringLiteral("list"), keys}}};
    return {{QStringLiteral("list"), rows}};
}

} // namespace

QVariantMap keyboardMap(TypeLayout layout, KeyTableVariant variant) {
    switch (layout) {
    case TypeLayout::mouse:
        return mouseTableMap(variant);
    case TypeLayout::computer:
        return tableMap(KeyboardEntity::kConsumerType, computerKeyRows(), variant);
    case TypeLayout::numeric:
        return tableMap(KeyboardEntity::kKeyboardType, numericKeyRows(), variant);
    case TypeLayout::navigation:
        return tableMap(KeyboardEntity::kKeyboardType, navigationKeyRows(), variant);
    case TypeLayout::alphabet:
        return tableMap(KeyboardEntity::kKeyboardType, alphabetKeyRows(), variant);
    }
    // Reached only for a value outside the enumerators above. The empty map lacks the "list" entry
    // that KeyboardEntityLists::fromJson requires.
    return {};
}

QVariantMap chinaKeyboard(TypeLayout layout) {
    return keyboardMap(layout, KeyTableVariant::chinese);
}

QVariantMap englishKeyboard(TypeLayout layout) {
    return keyboardMap(layout, KeyTableVariant::english);
}

KeyboardEntityLists keyboardTable(TypeLayout layout, KeyTableVariant variant) {
    QString error;
    auto table = KeyboardEntityLists::fromJson(keyboardMap(layout, variant), &error);
    // A failed conversion stops a build with assertions enabled and shows the row and key in the
    // message. Without assertions the caller gets a table with no rows.
    Q_ASSERT_X(table.has_value(), "keyboardTable", qPrintable(error));
    return table.value_or(KeyboardEntityLists{});
}

} // namespace pttkeys
