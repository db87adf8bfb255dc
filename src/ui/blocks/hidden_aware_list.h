// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

namespace pttkeys {

// A list whose rows assistive technology sees hidden whenever the list is,
// as on a tab that is not shown. Qt decides whether a row is showing by
// whether its place lies inside the list's place on the screen, and a
// hidden list keeps both; here a hidden list gives its rows no place.
class HiddenAwareList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

    QRect visualRect(const QModelIndex& index) const override;
};

} // namespace pttkeys
