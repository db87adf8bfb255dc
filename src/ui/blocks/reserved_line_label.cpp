// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/reserved_line_label.h"

#include <algorithm>

namespace pttkeys {

// Makes a label whose size answers do not fall below lineHeight(), while taller wrapped text can
// still ask for more. The size policy leaves the width to the layout and keeps the place while the
// label is hidden.
ReservedLineLabel::ReservedLineLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

int ReservedLineLabel::lineHeight() const {
    const QMargins margins = contentsMargins();
    // margin() lies on both the top and the bottom, hence twice: a line spacing of 16 with a
    // margin of 2 gives 20.
    return fontMetrics().lineSpacing() + margins.top() + margins.bottom() + 2 * margin();
}

QSize ReservedLineLabel::sizeHint() const {
    const QSize hint = QLabel::sizeHint();
    return {hint.width(), std::max(hint.height(), lineHeight())};
}

QSize ReservedLineLabel::minimumSizeHint() const {
    return {0, lineHeight()};
}

int ReservedLineLabel::heightForWidth(int width) const {
    return std::max(QLabel::heightForWidth(width), lineHeight());
}

} // namespace pttkeys
