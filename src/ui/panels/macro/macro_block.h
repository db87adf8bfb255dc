// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/macro_entry.h"
#include "ui/panels/macro/macro_step_row.h"

#include <QFrame>
#include <QList>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace pttkeys {

// The card of one macro, "Press Macro" or "Release Macro": its heading with
// an "Add Entry" button, then one row per step in list order, or "No
// entries". Rows are kept and refreshed in place, so typing in a step is
// never interrupted by a refresh.
class MacroBlock : public QFrame {
    Q_OBJECT
public:
    MacroBlock(MacroList list, std::shared_ptr<const MacroEditorContext> context,
               QWidget* parent = nullptr);

    // Shows the steps. Only the person's edits come back through
    // entryEdited: a step shown in its form's full shape stays as it is.
    void setEntries(const std::vector<protocol::MacroEntry>& entries);

    MacroList list() const { return list_; }
    const QList<MacroStepRow*>& rows() const { return rows_; }
    MacroStepRow* row(int position) const { return rows_.value(position); }
    QPushButton* addButton() const { return add_; }
    QLabel* emptyBox() const { return empty_; }

signals:
    void entryEdited(int position, const protocol::MacroEntry& entry);
    void addRequested();
    void removeRequested(int position);

private:
    // Puts the rows' controls right after "Add Entry", row by row, so a new
    // step or a new form is reached after the step before it, not at the
    // end of the window.
    void orderTabStops();

    MacroList list_;
    std::shared_ptr<const MacroEditorContext> context_;
    QPushButton* add_;
    QLabel* empty_;
    QVBoxLayout* rowsLayout_;
    QList<MacroStepRow*> rows_;
};

} // namespace pttkeys
