// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/virtual_keyboard_layout.h"

#include <algorithm>

namespace pttkeys {

namespace {

// Gives every key of a table its rectangle, in two passes. Each row is first planned on its own,
// keys running left to right and measured from the row's top. Once the row heights are known, the
// rows are stacked and shifted down into the box. Rectangles keep the table's row and key order,
// because VirtualKeyboard pairs them with its buttons by a running index.
bool isWideKey(const KeyboardEntity& key) {
    return key.isFunctionKey() &&
           (key.name == QLatin1String("Space") || key.name == QLatin1String("UpArrow"));
}

double boxHeight(VirtualKeyboardType type, double height) {
    switch (type) {
    case VirtualKeyboardType::numeric:
    case VirtualKeyboardType::navigation:
        return height + 20;
    case VirtualKeyboardType::alphabet:
        return height + 40;
    case VirtualKeyboardType::mouse:
    case VirtualKeyboardType::computer:
        break;
    }
    return height;
}

double keyHeight(const KeyboardEntity& key, double defaultHeight) {
    if (key.isCharacterKey() && key.height > 0)
        return key.height;
    return defaultHeight;
}

struct RowPlan {
    QList<QRectF> keys; // y relative to the row's top
    double height = 0;
};

RowPlan planRow(const KeyboardEntityList& row, double width, double defaultHeight) {
    const double margin = VirtualKeyboardLayout::kKeyMargin;
    const double wideWidth = width / 3;

    double fixedSpace = 0;
    int sharing = 0;
    for (const auto& key : row.list) {
        if (isWideKey(*key))
            fixedSpace += wideWidth + 2 * margin;
        else
            ++sharing;
    }
    // With a width of 300, Space and two other keys: Space takes 100 + 6, the others get 97 each.
    // The floor at zero matters when wide keys alone overfill the row, as three would with 318.
    const double share = sharing > 0 ? std::max(0.0, (width - fixedSpace) / sharing) : 0;
    const double used = fixedSpace + share * sharing;
    // Equal space around the keys when they do not fill the row.
    const double around = row.list.isEmpty() ? 0 : std::max(0.0, width - used) / row.list.size();

    RowPlan plan;
    // Centring needs the final row height, so all keys are measured before one is placed. At a
    // default height of 40, Space makes the row 46 high and ordinary keys start 3 down.
    for (const auto& key : row.list) {
        const double h = keyHeight(*key, defaultHeight);
        const double slotHeight = isWideKey(*key) ? h + 2 * margin : h;
        plan.height = std::max(plan.height, slotHeight);
    }
    double x = 0;
    for (const auto& key : row.list) {
        x += around / 2;
        const double h = keyHeight(*key, defaultHeight);
        if (isWideKey(*key)) {
            plan.keys.append(QRectF(x + margin, (plan.height - h) / 2, wideWidth, h));
            x += wideWidth + 2 * margin;
        } else {
            plan.keys.append(QRectF(x, (plan.height - h) / 2, std::max(0.0, share - margin), h));
            x += share;
        }
        x += around / 2;
    }
    return plan;
}

} // namespace

VirtualKeyboardLayout VirtualKeyboardLayout::compute(VirtualKeyboardType type,
                                                     const KeyboardEntityLists& table,
                                                     double height, double width) {
    VirtualKeyboardLayout layout;
    layout.box = QSizeF(width, boxHeight(type, height));
    const qsizetype rowCount = table.list.size();
    // An empty table gets a box without keys; going on would divide by zero rows.
    if (rowCount == 0)
        return layout;
    layout.defaultKeyHeight = height / (rowCount < 5 ? rowCount : 6);

    QList<RowPlan> rows;
    double rowsHeight = 0;
    for (const auto& row : table.list) {
        rows.append(planRow(row, width, layout.defaultKeyHeight));
        rowsHeight += rows.last().height;
    }

    // The keypad keeps its rows together at the top; the other arrangements
    // spread them from the top edge to the bottom edge of the box.
    double gap = 0;
    // A single row stays at the top, which also avoids dividing by zero. Main keyboard, height
    // 240, five rows of 40: (280 - 200) / 4 leaves gaps of 20.
    if (type != VirtualKeyboardType::numeric && rowCount > 1)
        gap = std::max(0.0, layout.box.height() - rowsHeight) / (rowCount - 1);

    double y = 0;
    for (const RowPlan& row : rows) {
        QList<QRectF> placed;
        for (const QRectF& key : row.keys)
            placed.append(key.translated(0, y));
        layout.keys.append(placed);
        y += row.height + gap;
    }
    return layout;
}

} // namespace pttkeys
