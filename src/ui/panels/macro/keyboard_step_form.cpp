// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/macro/keyboard_step_form.h"

#include "controller/translate.h"
#include "keys/hid_names.h"
#include "protocol/macro_step_edit.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/dialogs/key_picker_dialog.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/icon_font.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

namespace pttkeys {

KeyboardStepForm::KeyboardStepForm(std::shared_ptr<const MacroEditorContext> context,
                                   QWidget* parent)
    : MacroStepForm(std::move(context), parent), keys_(new QLabel(this)),
      pick_(new QToolButton(this)) {
    setProperty("role", "stepBox");
    // A plain widget draws its style-sheet box only when asked to.
    setAttribute(Qt::WA_StyledBackground);
    keys_->setObjectName(QStringLiteral("keyboardStepKeys"));
    keys_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pick_->setObjectName(QStringLiteral("keyboardStepPick"));
    // The key picker is modal: a press through assistive technology must
    // not wait for it to close.
    setAccessibleRole(pick_, AccessibleRole::dialogButton);
    pick_->setIcon(Icons::icon(QStringLiteral("keyboard"), MyStyles::accent()));
    pick_->setIconSize(QSize(20, 20));
    pick_->setCursor(Qt::PointingHandCursor);
    pick_->setProperty("role", "stepIcon");
    connect(pick_, &QToolButton::clicked, this, &KeyboardStepForm::pickKeys);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 2, 4, 2);
    layout->setSpacing(6);
    layout->addWidget(keys_, 1);
    layout->addWidget(pick_);
    retranslate();
}

void KeyboardStepForm::showEntry() {
    QList<int> codes;
    for (int byte : entry_.data)
        codes.append(byte & 0xFF);
    const QString names = keyboardReportName(codes, KeyWording::translated);
    keys_->setProperty("hint", names.isEmpty());
    keys_->setText(names.isEmpty() ? translated("Click ⌨ to pick keys") : names);
    // Key names read left to right in every language, as on the keys
    // themselves, so "Ctrl+Shift+M" never turns round in an Arabic window;
    // the label still sits at the reading side of its row.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    if (names.isEmpty())
        keys_->unsetLayoutDirection();
    else
        keys_->setLayoutDirection(Qt::LeftToRight);
    keys_->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute |
                        (rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    keys_->setAccessibleName(controlName(keys_->text()));
    keys_->style()->unpolish(keys_);
    keys_->style()->polish(keys_);
}

void KeyboardStepForm::retranslate() {
    pick_->setToolTip(translated("Select Keys"));
    pick_->setAccessibleName(controlName(translated("Select Keys")));
    showEntry();
}

void KeyboardStepForm::pickKeys() {
    protocol::MacroEntry opened = entry_;
    protocol::_ensureLength(opened, protocol::kMaxMacroData);
    QPointer<KeyboardStepForm> self(this);
    const std::optional<std::vector<int>> picked =
        KeyPickerDialog::ask(window(), opened.data, context().keySink);
    // The row may have gone, or shown another state of the step, while the
    // dialog was open.
    if (!self)
        return;
    protocol::MacroEntry widened = entry_;
    protocol::_ensureLength(widened, protocol::kMaxMacroData);
    if (picked) {
        widened.data = *picked;
        widened.dataLength = protocol::kMaxMacroData;
    }
    if (!(widened == entry_))
        commit(widened);
}

} // namespace pttkeys
