// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keys/keyboard_entity.h"

#include <QList>
#include <QVariantMap>
#include <optional>

namespace pttkeys {

// One row of keys, left to right. Copies of a row share its entities.
struct KeyboardEntityList {
    QList<KeyboardEntityPtr> list;

    // Reads "list" as a list of key maps and converts each in order. Any
    // malformed key fails the whole row (no partial row).
    static std::optional<KeyboardEntityList> fromJson(const QVariantMap& map,
                                                      QString* error = nullptr);
    // {"list": [key maps]}
    QVariantMap toJson() const;
};

} // namespace pttkeys
