// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/keyboard_entity_lists.h"

#include "keys/map_field_reader.h"

namespace pttkeys {

// Converts a whole table between its map form and rows of shared entities, and walks over its
// keys. Reading hands each row to KeyboardEntityList::fromJson and gives up at the first bad one,
// so a caller gets the full table or nothing.
std::optional<KeyboardEntityLists> KeyboardEntityLists::fromJson(const QVariantMap& map,
                                                                 QString* error) {
    MapFieldReader reader(map);
    const QVariantList rows = reader.requiredList(QStringLiteral("list"));
    if (!reader.ok()) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }

    KeyboardEntityLists table;
    table.list.reserve(rows.size());
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const QVariant& row = rows.at(index);
        if (!isMapVariant(row)) {
            if (error)
                *error = QStringLiteral("row %1: expected a map").arg(index);
            return std::nullopt;
        }
        QString rowError;
        auto converted = KeyboardEntityList::fromJson(row.toMap(), &rowError);
        if (!converted) {
            // Prefixes the row to the message that already names the key: a fault in the third key
            // of the second row reads "row 1, key 2: ...".
            if (error)
                *error = QStringLiteral("row %1, %2").arg(index).arg(rowError);
            return std::nullopt;
        }
        // A row without keys is valid and is kept, so spacer rows survive the conversion.
        table.list.append(std::move(*converted));
    }
    return table;
}

std::optional<KeyboardEntityLists> KeyboardEntityLists::fromJson(const QJsonObject& object,
                                                                 QString* error) {
    return fromJson(object.toVariantMap(), error);
}

QVariantMap KeyboardEntityLists::toJson() const {
    QVariantList rows;
    rows.reserve(list.size());
    for (const auto& row : list)
        rows.append(row.toJson());
    return {{QStringLiteral("list"), rows}};
}

// Visits row by row, left to right. KeySelection depends on this order for the sequence of its
// lists and for matching keys by position. The visitor may change an entity, but must not add or
// remove rows or keys during the walk.
void KeyboardEntityLists::forEachKey(
    const std::function<void(const KeyboardEntityPtr&)>& visit) const {
    for (const auto& row : list)
        for (const auto& entity : row.list)
            visit(entity);
}

// Counts keys, not places: rows of 3, 0 and 2 keys give 5.
int KeyboardEntityLists::keyCount() const {
    int count = 0;
    for (const auto& row : list)
        count += static_cast<int>(row.list.size());
    return count;
}

} // namespace pttkeys
