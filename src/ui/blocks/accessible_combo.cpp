// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/accessible_combo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>

namespace pttkeys {

void acceptAccessibleChoices(QComboBox* box) {
    QAbstractItemView* list = box->view();
    QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, box,
                     [box, list](const QItemSelection& selected) {
                         // An open list belongs to the mouse and the keys,
                         // whose hovering moves the selection too.
                         if (list->isVisible() || selected.indexes().isEmpty())
                             return;
                         const int row = selected.indexes().constFirst().row();
                         if (row != box->currentIndex())
                             box->setCurrentIndex(row);
                     });
}

} // namespace pttkeys
