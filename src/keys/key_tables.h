// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keys/keyboard_entity_lists.h"
#include "keys/type_layout.h"

#include <QVariantMap>

namespace pttkeys {

// The two variants of the catalogue differ only in tooltips and, for the
// mouse buttons, in their labels and font size.
enum class KeyTableVariant { chinese, english };

// The map form of one built-in table. Every call builds fresh maps, so each
// conversion yields a table of its own with nothing selected.
QVariantMap chinaKeyboard(TypeLayout layout);
QVariantMap englishKeyboard(TypeLayout layout);
QVariantMap keyboardMap(TypeLayout layout, KeyTableVariant variant);

// The converted table. The built-in tables always convert.
KeyboardEntityLists keyboardTable(TypeLayout layout, KeyTableVariant variant);

} // namespace pttkeys
