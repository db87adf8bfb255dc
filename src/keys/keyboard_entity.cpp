// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/keyboard_entity.h"

#include "keys/map_field_reader.h"

namespace pttkeys {

// Converts a key record to and from its map form. Reading goes through one MapFieldReader, which
// is asked for its verdict once after all fields, and writing puts every field out whether or not
// it differs from its default. The field names are spelled out separately in fieldNames, fromJson
// and toJson, so a field that is added or renamed has to be changed in all three and in the
// struct.
const QStringList& KeyboardEntity::fieldNames() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QStringList names = {
        QStringLiteral("type"),        QStringLiteral("name"),
        QStringLiteral("title"),       QStringLiteral("subTitle"),
        QStringLiteral("toolTop"),     QStringLiteral("image"),
        QStringLiteral("keyCode"),     QStringLiteral("scanCode"),
        QStringLiteral("hid"),         QStringLiteral("keyType"),
        QStringLiteral("height"),      QStringLiteral("width"),
        QStringLiteral("marginLeft"),  QStringLiteral("marginRight"),
        QStringLiteral("marginTop"),   QStringLiteral("marginBottom"),
        QStringLiteral("selected"),    QStringLiteral("selectedColor"),
        QStringLiteral("textColor"),   QStringLiteral("fontSize"),
        QStringLiteral("borderColor"),
    };
    return names;
}

std::optional<KeyboardEntity> KeyboardEntity::fromJson(const QVariantMap& map, QString* error) {
    // A default-constructed record supplies the fallback values, so the defaults are written only
    // once, in the struct. A map without "hid" and "fontSize" thus yields "00" and 14.
    const KeyboardEntity defaults;
    MapFieldReader reader(map);
    KeyboardEntity entity;

    // These six have no usable default and must be in the map. The results are not checked one by
    // one: after a failed read the remaining fields are still read, but the half-filled record is
    // local and is dropped at the end.
    entity.type = reader.requiredInt(QStringLiteral("type"));
    entity.name = reader.requiredText(QStringLiteral("name"));
    entity.title = reader.requiredText(QStringLiteral("title"));
    entity.toolTop = reader.requiredText(QStringLiteral("toolTop"));
    entity.keyCode = reader.requiredInt(QStringLiteral("keyCode"));
    entity.scanCode = reader.requiredInt(QStringLiteral("scanCode"));

    // From here on a missing entry is fine and takes the default, while an entry of the wrong kind
    // still fails the conversion.
    entity.subTitle = reader.optionalText(QStringLiteral("subTitle"), defaults.subTitle);
    entity.hid = reader.optionalText(QStringLiteral("hid"), defaults.hid);
    entity.image = reader.optionalText(QStringLiteral("image"), defaults.image);
    entity.keyType = reader.optionalText(QStringLiteral("keyType"), defaults.keyType);
    entity.selectedColor =
        reader.optionalText(QStringLiteral("selectedColor"), defaults.selectedColor);
    entity.textColor = reader.optionalText(QStringLiteral("textColor"), defaults.textColor);
    entity.borderColor = reader.optionalText(QStringLiteral("borderColor"), defaults.borderColor);

    entity.height = reader.optionalNumber(QStringLiteral("height"), defaults.height);
    entity.width = reader.optionalNumber(QStringLiteral("width"), defaults.width);
    entity.marginLeft = reader.optionalNumber(QStringLiteral("marginLeft"), defaults.marginLeft);
    entity.marginRight = reader.optionalNumber(QStringLiteral("marginRight"), defaults.marginRight);
    entity.marginTop = reader.optionalNumber(QStringLiteral("marginTop"), defaults.marginTop);
    entity.marginBottom =
        reader.optionalNumber(QStringLiteral("marginBottom"), defaults.marginBottom);
    entity.fontSize = reader.optionalNumber(QStringLiteral("fontSize"), defaults.fontSize);

    // The mark is part of the map form, so a record written by toJson while selected comes back
    // selected. The built-in tables leave the entry out and therefore start unmarked.
    entity.selected = reader.optionalBool(QStringLiteral("selected"), defaults.selected);

    // The single check for all reads above; it must stay behind the last of them, or a later
    // failure would go unnoticed. On success *error is left untouched.
    if (!reader.ok()) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }
    return entity;
}

// JSON numbers arrive here as doubles or 64-bit integers, whereas the built-in tables insert plain
// ints, so the reader meets more than one numeric type for the same field.
std::optional<KeyboardEntity> KeyboardEntity::fromJson(const QJsonObject& object, QString* error) {
    return fromJson(object.toVariantMap(), error);
}

// The result is fuller than the map a built-in key came from: keyMap writes 8 to 10 entries, this
// writes all 21. QVariantMap sorts by key, so "borderColor" comes first whatever the order written
// here.
QVariantMap KeyboardEntity::toJson() const {
    return {
        {QStringLiteral("type"), type},
        {QStringLiteral("name"), name},
        {QStringLiteral("title"), title},
        {QStringLiteral("subTitle"), subTitle},
        {QStringLiteral("toolTop"), toolTop},
        {QStringLiteral("image"), image},
        {QStringLiteral("keyCode"), keyCode},
        {QStringLiteral("scanCode"), scanCode},
        {QStringLiteral("hid"), hid},
        {QStringLiteral("keyType"), keyType},
        {QStringLiteral("height"), height},
        {QStringLiteral("width"), width},
        {QStringLiteral("marginLeft"), marginLeft},
        {QStringLiteral("marginRight"), marginRight},
        {QStringLiteral("marginTop"), marginTop},
        {QStringLiteral("marginBottom"), marginBottom},
        {QStringLiteral("selected"), selected},
        {QStringLiteral("selectedColor"), selectedColor},
        {QStringLiteral("textColor"), textColor},
        {QStringLiteral("fontSize"), fontSize},
        {QStringLiteral("borderColor"), borderColor},
    };
}

} // namespace pttkeys
