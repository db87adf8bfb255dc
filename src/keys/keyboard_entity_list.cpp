// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/keyboard_entity_list.h"

#include "keys/map_field_reader.h"

namespace pttkeys {

// Converts one row of keys between its map form and shared entities, passing each key to
// KeyboardEntity and putting the key's index in front of any error.
std::optional<KeyboardEntityList> KeyboardEntityList::fromJson(const QVariantMap& map,
                                                               QString* error) {
    MapFieldReader reader(map);
    const QVariantList keys = reader.requiredList(QStringLiteral("list"));
    if (!reader.ok()) {
        if (error)
            *error = reader.error();
        return std::nullopt;
    }

    KeyboardEntityList row;
    row.list.reserve(keys.size());
    for (qsizetype index = 0; index < keys.size(); ++index) {
        const QVariant& key = keys.at(index);
        // Checked before toMap, which turns a value that is no map into an empty one; the error
        // would then complain of a missing field instead of the wrong kind.
        if (!isMapVariant(key)) {
            if (error)
                *error = QStringLiteral("key %1: expected a map").arg(index);
            return std::nullopt;
        }
        QString keyError;
        auto entity = KeyboardEntity::fromJson(key.toMap(), &keyError);
        if (!entity) {
            // The index is zero-based, so "key 2" is the third key. The inner message is inserted
            // last, so a percent sign in it is not taken for a placeholder.
            if (error)
                *error = QStringLiteral("key %1: %2").arg(index).arg(keyError);
            return std::nullopt;
        }
        // Each conversion allocates new entities, so marking a key in one converted table does not
        // touch another.
        row.list.append(std::make_shared<KeyboardEntity>(std::move(*entity)));
    }
    return row;
}

QVariantMap KeyboardEntityList::toJson() const {
    QVariantList keys;
    keys.reserve(list.size());
    for (const auto& entity : list)
        keys.append(entity->toJson());
    return {{QStringLiteral("list"), keys}};
}

} // namespace pttkeys
