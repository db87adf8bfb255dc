// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keys/keyboard_entity_list.h"

#include <QJsonObject>
#include <QList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace pttkeys {

// One key table: its rows, top row first. A row may be empty (a spacer).
// Copies of a table share its entities, so a mark set through one copy shows
// in every other; converting the same map twice gives independent tables.
struct KeyboardEntityLists {
    QList<KeyboardEntityList> list;

    static std::optional<KeyboardEntityLists> fromJson(const QVariantMap& map,
                                                       QString* error = nullptr);
    static std::optional<KeyboardEntityLists> fromJson(const QJsonObject& object,
                                                       QString* error = nullptr);
    // {"list": [row maps]}
    QVariantMap toJson() const;

    // Every key of the table, row by row, left to right.
    void forEachKey(const std::function<void(const KeyboardEntityPtr&)>& visit) const;
    int keyCount() const;
};

} // namespace pttkeys
