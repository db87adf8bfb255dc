// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/macro_entry.h"
#include "ui/panels/macro/macro_editor_context.h"

#include <QWidget>
#include <memory>

namespace pttkeys {

// The part of a step row that edits the step's report bytes. A form shows
// one step (already at the data length its kind keeps) and signals every
// edit with the whole new step; its owner stores it and may hand it back
// with setEntry, which leaves a field being typed in alone when the field
// already means the stored value, so focus and cursor stay put.
class MacroStepForm : public QWidget {
    Q_OBJECT
public:
    MacroStepForm(std::shared_ptr<const MacroEditorContext> context, QWidget* parent = nullptr);

    void setEntry(const protocol::MacroEntry& entry);
    const protocol::MacroEntry& entry() const { return entry_; }

    // The translated name of the step ("Press step 2"); the accessible
    // names of the form's controls start with it.
    void setStepName(const QString& stepName);
    const QString& stepName() const { return stepName_; }

signals:
    void edited(const protocol::MacroEntry& entry);

protected:
    // Brings the controls in line with entry_.
    virtual void showEntry() = 0;
    // Sets the texts and accessible names (after a language switch too).
    virtual void retranslate() = 0;
    // Stores an edit, shows it and signals it.
    void commit(const protocol::MacroEntry& entry);
    // "<step name> <label>", the accessible name of a control.
    QString controlName(const QString& label) const;

    void changeEvent(QEvent* event) override;

    const MacroEditorContext& context() const { return *context_; }
    protocol::MacroEntry entry_;

private:
    std::shared_ptr<const MacroEditorContext> context_;
    QString stepName_;
};

} // namespace pttkeys
