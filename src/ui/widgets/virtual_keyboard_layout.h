// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keys/keyboard_entity_lists.h"
#include "keys/virtual_keyboard_type.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

namespace pttkeys {

// Where an on-screen keyboard puts its keys, for a table, an arrangement and
// a requested height H and width W:
//  - the box is W by H (mouse, media), H + 20 (navigation, keypad) or H + 40
//    (main keyboard) high;
//  - the keypad stacks its rows from the top; the others spread them over the
//    box with equal space between them (an empty row still counts);
//  - a key is H / rows high (rows below 5) or H / 6 (five or more rows);
//    a character key may ask for its own height;
//  - keys share their row's width equally, each with a right margin of 3,
//    except Space and the up arrow: a third of W, with a margin of 3 all round.
struct VirtualKeyboardLayout {
    static constexpr double kKeyMargin = 3;

    QSizeF box;
    double defaultKeyHeight = 0;
    QList<QList<QRectF>> keys; // per row, per key: the key's own rectangle

    static VirtualKeyboardLayout compute(VirtualKeyboardType type, const KeyboardEntityLists& table,
                                         double height, double width);
};

} // namespace pttkeys
