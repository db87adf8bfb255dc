// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/macro/macro_step_row.h"

#include "controller/translate.h"
#include "protocol/macro_step_edit.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/blocks/language_follower.h"
#include "ui/blocks/left_to_right_text.h"
#include "ui/blocks/retire_widget.h"
#include "ui/blocks/typed_text.h"
#include "ui/panels/macro/keyboard_step_form.h"
#include "ui/panels/macro/media_step_form.h"
#include "ui/panels/macro/mouse_step_form.h"
#include "ui/panels/macro/raw_step_form.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/icon_font.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace pttkeys {

namespace {
using protocol::MacroEntry;

// The kinds the chip shows and offers, in menu order.
struct StepKind {
    // The report id that the menu action hands to chooseKind and that kindOf searches for. Both
    // mouse reports share the entry filed under the absolute id.
    int number;
    // Goes through translated() each time a text is set, so the table itself holds no language.
    const char* labelKey;
    const char* icon;
    const char* name; // object names and the chip's "kind" style property
};
// The order matters beyond the menu: kindOf falls back on index 3, and retranslate pairs menu
// actions with entries by index. The raw kind has to stay last, and an entry added here needs its
// action at the same place.
constexpr StepKind kKinds[] = {
    {protocol::kReportAbsoluteMouse, "Mouse", "mouse", "mouse"},
    {protocol::kReportMedia, "Media", "music-note", "media"},
    {protocol::kReportKeyboard, "Keyboard", "keyboard", "keyboard"},
    {protocol::kReportRaw, "Custom", "code-tags", "custom"},
};

// A relative mouse step counts as a mouse step; an unknown report as raw.
const StepKind& kindOf(int reportId) {
    const int number =
        reportId == protocol::kReportRelativeMouse ? protocol::kReportAbsoluteMouse : reportId;
    for (const StepKind& kind : kKinds)
        if (kind.number == number)
            return kind;
    return kKinds[3];
}

// Expects an entry as kindOf returns it. A relative mouse step therefore gets its colour through
// the absolute id and needs no case of its own.
QColor kindColor(const StepKind& kind) {
    switch (kind.number) {
    case protocol::kReportAbsoluteMouse:
        return MyStyles::accent();
    case protocol::kReportMedia:
        return QColor(0x8E, 0x24, 0xAA);
    case protocol::kReportKeyboard:
        return MyStyles::success();
    default:
        return QColor(0xEF, 0x6C, 0x00);
    }
}
} // namespace

// Decides whether showForm may keep the form it has. Both mouse reports map to one form, so
// switching a step between relative and absolute leaves the same form object in place.
MacroStepRow::FormKind MacroStepRow::formKindOf(int reportId) {
    switch (reportId) {
    case protocol::kReportAbsoluteMouse:
    case protocol::kReportRelativeMouse:
        return FormKind::mouse;
    case protocol::kReportMedia:
        return FormKind::media;
    case protocol::kReportRaw:
        return FormKind::raw;
    default:
        // Keyboard steps, and steps of a report the editor does not know.
        return FormKind::keyboard;
    }
}

MacroStepRow::MacroStepRow(MacroList list, std::shared_ptr<const MacroEditorContext> context,
                           QWidget* parent)
    : QFrame(parent), list_(list), context_(std::move(context)), slot_(new QLabel(this)),
      kind_(new QToolButton(this)), formHolder_(new QWidget(this)), delay_(new QLineEdit(this)),
      remove_(new QToolButton(this)) {
    setProperty("role", "stepRow");
    // Qt's own action of a tool button that pops its menu up at once does
    // nothing: this one opens the menu of kinds.
    setAccessibleRole(kind_, AccessibleRole::menuButton);
    slot_->setProperty("role", "slotBadge");
    slot_->setAlignment(Qt::AlignCenter);
    slot_->setMinimumWidth(28);
    slot_->setFixedHeight(24);

    kind_->setProperty("role", "kindChip");
    kind_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    kind_->setPopupMode(QToolButton::InstantPopup);
    kind_->setCursor(Qt::PointingHandCursor);
    kind_->setFixedWidth(118);
    auto* menu = new QMenu(kind_);
    for (const StepKind& kind : kKinds) {
        // The actions start without text. The first setEntry moves the row away from position -1
        // and so reaches retranslate, which fills in the labels.
        QAction* action = menu->addAction(
            Icons::icon(QString::fromLatin1(kind.icon), kindColor(kind)), QString());
        action->setObjectName(QStringLiteral("kindAction_") + QLatin1String(kind.name));
        action->setData(kind.number);
        connect(action, &QAction::triggered, this,
                [this, number = kind.number] { chooseKind(number); });
    }
    kind_->setMenu(menu);

    // The layout has to exist before the first step arrives, as showForm adds each new form
    // through it.
    auto* formLayout = new QHBoxLayout(formHolder_);
    formLayout->setContentsMargins(0, 0, 0, 0);

    delay_->setFixedWidth(80);
    delay_->setInputMethodHints(Qt::ImhDigitsOnly);
    keepLeftToRight(delay_);
    delay_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(new TypedText(delay_), &TypedText::edited, this, &MacroStepRow::editDelay);
    // Leaving the field shows the delay that is stored ("5" becomes "10").
    connect(delay_, &QLineEdit::editingFinished, this, [this] {
        const QString stored = QString::number(entry_.delayMs);
        if (delay_->text() != stored)
            showText(delay_, stored);
    });
    auto* unit = new QLabel(this);
    unit->setProperty("role", "fieldLabel");
    // No field keeps this label, so retranslate cannot reach it and it follows the language by
    // itself.
    followLanguage(unit, [unit] { unit->setText(translated("ms")); });

    remove_->setProperty("role", "stepRemove");
    remove_->setIcon(Icons::icon(QStringLiteral("close"), MyStyles::failure()));
    remove_->setIconSize(QSize(18, 18));
    remove_->setCursor(Qt::PointingHandCursor);
    // The position is read at the click, not when connecting, so a row reused for another step
    // asks to remove the one it shows by then.
    connect(remove_, &QToolButton::clicked, this, [this] { emit removeRequested(position_); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 6, 6);
    layout->setSpacing(8);
    layout->addWidget(slot_, 0, Qt::AlignVCenter);
    layout->addWidget(kind_);
    layout->addWidget(formHolder_, 1);
    layout->addWidget(delay_);
    layout->addWidget(unit);
    layout->addWidget(remove_);
}

// Works on a copy, so the caller can compare the result with its own step to see whether the
// length changed. A raw step without data gets one byte, one of five bytes keeps five, and one of
// twelve is cut to eight.
MacroEntry MacroStepRow::shownEntry(const MacroEntry& entry) {
    MacroEntry shown = entry;
    // Raw bytes keep the length they were typed with (a step frame carries
    // one to eight); every other kind its report's length.
    const int length =
        entry.reportId == protocol::kReportRaw
            ? std::clamp(static_cast<int>(entry.data.size()), 1, protocol::kMaxMacroData)
            : protocol::formDataLength(entry.reportId);
    protocol::_ensureLength(shown, length);
    return shown;
}

// Stores the step before anything is refreshed, because showForm and showEntry read entry_. No
// edited signal is sent from here: the caller learns of a widened or cut step from the return
// value.
MacroEntry MacroStepRow::setEntry(const MacroEntry& entry, int position) {
    const MacroEntry shown = shownEntry(entry);
    entry_ = shown;
    // Object names and accessible names contain the step number, so they are redone only when the
    // position changes. The first call always takes this branch, since position_ starts at -1.
    // retranslate ends with showEntry, which is why only the other branch calls that directly.
    if (position_ != position) {
        position_ = position;
        // Position 1 in the press list gives "pressStep2", and its delay field becomes
        // "pressStep2Delay".
        const QString prefix = QStringLiteral("%1Step%2")
                                   .arg(list_ == MacroList::press ? QStringLiteral("press")
                                                                  : QStringLiteral("release"))
                                   .arg(position + 1);
        setObjectName(prefix);
        slot_->setObjectName(prefix + QStringLiteral("Slot"));
        kind_->setObjectName(prefix + QStringLiteral("Kind"));
        delay_->setObjectName(prefix + QStringLiteral("Delay"));
        remove_->setObjectName(prefix + QStringLiteral("Remove"));
        // Comes before retranslate, which passes the new step name to whichever form is then in
        // place.
        showForm();
        retranslate();
    } else {
        showForm();
        showEntry();
    }
    return shown;
}

QString MacroStepRow::stepName() const {
    return (list_ == MacroList::press ? translated("Press step %1") : translated("Release step %1"))
        .arg(position_ + 1);
}

// Keeps the form while its kind still fits, so an edit made inside the form does not destroy the
// field being typed in. Kept or new, the form is then given entry_.
void MacroStepRow::showForm() {
    const FormKind wanted = formKindOf(entry_.reportId);
    // The null check is needed for the first step: formKind_ starts as keyboard, so a keyboard
    // step would otherwise never get a form.
    if (!form_ || formKind_ != wanted) {
        // The old form may be the sender of what led here.
        retireWidget(form_);
        switch (wanted) {
        case FormKind::mouse:
            form_ = new MouseStepForm(context_, formHolder_);
            break;
        case FormKind::media:
            form_ = new MediaStepForm(context_, formHolder_);
            break;
        case FormKind::raw:
            form_ = new RawStepForm(context_, formHolder_);
            break;
        case FormKind::keyboard:
            form_ = new KeyboardStepForm(context_, formHolder_);
            break;
        }
        formKind_ = wanted;
        formHolder_->layout()->addWidget(form_);
        connect(form_, &MacroStepForm::edited, this, [this](const MacroEntry& edited) {
            MacroEntry next = edited;
            // The delay belongs to the row, so the stored one replaces whatever the form's copy of
            // the step carries.
            next.delayMs = entry_.delayMs;
            commit(next);
        });
        // A new form starts with an empty step name, so its controls get their full accessible
        // names here. The step's bytes follow with setEntry below.
        form_->setStepName(stepName());
        // form_ already points at the new form, so a listener that calls tabStops gets the new
        // controls.
        emit tabStopsChanged();
    }
    form_->setEntry(entry_);
}

// Selects by focus policy alone and not by visibility. A control that is hidden for now, such as
// the capture button of a relative mouse step, keeps its place if it takes Tab focus, and the
// order need not be rebuilt when it appears.
QList<QWidget*> MacroStepRow::tabStops() const {
    QList<QWidget*> stops{kind_};
    if (form_) {
        // Depth first in creation order, which is the forms' layout order.
        for (QWidget* child : form_->findChildren<QWidget*>())
            if (child->focusPolicy() & Qt::TabFocus)
                stops.append(child);
    }
    stops << delay_ << remove_;
    return stops;
}

void MacroStepRow::showEntry() {
    // Each list numbers its own steps from 1, as the accessible names do; the
    // device's slot number is for whoever reads the trace.
    slot_->setText(QString::number(position_ + 1));
    slot_->setToolTip(translated("Device slot %1").arg(entry_.index));
    slot_->setAccessibleDescription(slot_->toolTip());
    const StepKind& kind = kindOf(entry_.reportId);
    kind_->setText(translated(kind.labelKey));
    kind_->setIcon(Icons::icon(QString::fromLatin1(kind.icon), kindColor(kind)));
    // The chip's accessible name is the step name with "kind", so the kind now chosen is given as
    // the description.
    kind_->setAccessibleDescription(kind_->text());
    // Qt does not apply style sheet rules that depend on a property again when the property
    // changes, so the chip is unpolished and polished by hand. The comparison spares that work
    // when the kind stays the same.
    if (kind_->property("kind").toString() != QLatin1String(kind.name)) {
        kind_->setProperty("kind", QString::fromLatin1(kind.name));
        kind_->style()->unpolish(kind_);
        kind_->style()->polish(kind_);
    }
    // Typing "5" stores 10: the text stays as typed while it means the
    // stored delay.
    if (!(delay_->hasFocus() &&
          protocol::parseDelayText(delay_->text().toStdString()) == entry_.delayMs))
        if (delay_->text() != QString::number(entry_.delayMs))
            showText(delay_, QString::number(entry_.delayMs));
}

// Serves a changed position as well as a changed language, because every accessible name set here
// contains the step number.
void MacroStepRow::retranslate() {
    const QString name = stepName();
    slot_->setAccessibleName(name);
    kind_->setAccessibleName(translated("%1 kind").arg(name));
    delay_->setAccessibleName(translated("%1 delay").arg(name));
    remove_->setAccessibleName(translated("%1 delete").arg(name));
    remove_->setToolTip(translated("Remove"));
    const QList<QAction*> actions = kind_->menu()->actions();
    for (int i = 0; i < actions.size(); ++i)
        actions[i]->setText(translated(kKinds[i].labelKey));
    if (form_)
        form_->setStepName(name);
    showEntry();
}

void MacroStepRow::changeEvent(QEvent* event) {
    // Before the first setEntry there is no step to name: position_ is -1, and the name would read
    // as step 0.
    if (event->type() == QEvent::LanguageChange && position_ >= 0)
        retranslate();
    QFrame::changeEvent(event);
}

void MacroStepRow::chooseKind(int kind) {
    MacroEntry next = entry_;
    // The menu's single mouse entry carries the absolute id and is turned into the relative report
    // here. The form's target buttons lead to the absolute one.
    next.reportId = kind == protocol::kReportAbsoluteMouse ? protocol::kReportRelativeMouse : kind;
    protocol::_ensureLength(next, protocol::formDataLength(next.reportId));
    commit(next);
}

void MacroStepRow::editDelay(const QString& text) {
    MacroEntry next = entry_;
    next.delayMs = protocol::parseDelayText(text.toStdString());
    // Different texts can mean the same delay. With 10 stored, typing "5" also means 10, so
    // nothing is signalled.
    if (next == entry_)
        return;
    commit(next);
}

// Every edit of the row ends here, whether it comes from the form, the menu or the delay field.
// The form goes first because the kind may have changed, and the signal goes last so that a
// listener finds the row complete. A listener may call setEntry in reply, as that does not signal
// again.
void MacroStepRow::commit(const MacroEntry& entry) {
    entry_ = entry;
    showForm();
    showEntry();
    emit edited(position_, entry_);
}

} // namespace pttkeys
