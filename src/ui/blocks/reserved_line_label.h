// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace pttkeys {

// A short note under a field that keeps its place in the layout whatever it
// says: it holds at least one line's height while empty or hidden, and it
// wraps within the width the field's column gives it instead of widening
// that column. A note that appears or changes while the person types then
// moves no field.
class ReservedLineLabel : public QLabel {
    Q_OBJECT
public:
    explicit ReservedLineLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

private:
    int lineHeight() const;
};

} // namespace pttkeys
