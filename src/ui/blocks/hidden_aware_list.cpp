// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/hidden_aware_list.h"

namespace pttkeys {

// Answers with an empty rectangle while the list or a parent hides it, otherwise with
// QListWidget's own answer.
QRect HiddenAwareList::visualRect(const QModelIndex& index) const {
    if (!isVisible())
        return {};
    return QListWidget::visualRect(index);
}

} // namespace pttkeys
