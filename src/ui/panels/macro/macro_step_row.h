// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/macro_entry.h"
#include "ui/panels/macro/macro_editor_context.h"

#include <QFrame>
#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;

namespace pttkeys {

class MacroStepForm;

// Which of a button's two macros a block or row belongs to.
enum class MacroList { press, release };

// One step of a macro, left to right: its slot number, the kind chip (whose
// menu turns it into a mouse, media, keyboard or raw step), the form of its
// kind, its delay (10..4294967295 ms) and a delete button. The row is reused
// for whatever step its position shows and refreshes in place.
class MacroStepRow : public QFrame {
    Q_OBJECT
public:
    // The form that edits a step, by report kind.
    enum class FormKind { mouse, media, keyboard, raw };
    static FormKind formKindOf(int reportId);

    // The step as its form shows it: data cut or padded to the length its
    // kind keeps (raw steps keep their own length, within 1..8).
    static protocol::MacroEntry shownEntry(const protocol::MacroEntry& entry);

    MacroStepRow(MacroList list, std::shared_ptr<const MacroEditorContext> context,
                 QWidget* parent = nullptr);

    // Shows `entry` as the step at `position` (from 0) of its list. The step
    // is first brought to the data length its form keeps (a new one-byte
    // keyboard step becomes eight bytes); the step as shown is returned, and
    // differs from `entry` when it was widened or cut.
    protocol::MacroEntry setEntry(const protocol::MacroEntry& entry, int position);
    const protocol::MacroEntry& entry() const { return entry_; }
    int position() const { return position_; }

    MacroStepForm* form() const { return form_; }
    FormKind formKind() const { return formKind_; }
    QLabel* slotBadge() const { return slot_; }
    QToolButton* kindChip() const { return kind_; }
    QLineEdit* delayField() const { return delay_; }
    QToolButton* removeButton() const { return remove_; }

    // The kind chip's menu choice: 3 mouse (a new mouse step is relative),
    // 5 media, 6 keyboard, 4 raw.
    void chooseKind(int kind);

    // "Press step 2": the step's name for assistive technology.
    QString stepName() const;

    // The row's Tab stops in reading order: kind chip, the form's controls,
    // delay, delete.
    QList<QWidget*> tabStops() const;

signals:
    void edited(int position, const protocol::MacroEntry& entry);
    void removeRequested(int position);
    // The form was replaced, so its controls need their place in the Tab
    // order again.
    void tabStopsChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showEntry();
    void showForm();
    void retranslate();
    void editDelay(const QString& text);
    void commit(const protocol::MacroEntry& entry);

    MacroList list_;
    std::shared_ptr<const MacroEditorContext> context_;
    protocol::MacroEntry entry_;
    int position_ = -1;
    QLabel* slot_;
    QToolButton* kind_;
    QWidget* formHolder_;
    MacroStepForm* form_ = nullptr;
    FormKind formKind_ = FormKind::keyboard;
    QLineEdit* delay_;
    QToolButton* remove_;
};

} // namespace pttkeys
