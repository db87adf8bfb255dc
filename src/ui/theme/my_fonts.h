// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStringList>

namespace pttkeys {

// The text font: "微软雅黑" where it exists (Windows), otherwise fonts that
// draw Chinese and Arabic on a fresh Linux machine (the Noto families).
class MyFonts {
public:
    static constexpr char kPreferredFamily[] = "微软雅黑";
    static QStringList families();
    // The application font at the given point size and weight.
    static QFont font(qreal pointSize = 10, QFont::Weight weight = QFont::Normal);
};

} // namespace pttkeys
