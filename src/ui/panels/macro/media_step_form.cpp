// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/macro/media_step_form.h"

#include "controller/translate.h"
#include "keys/media_keys.h"
#include "protocol/macro_step_edit.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/dialogs/media_picker_dialog.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/icon_font.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace pttkeys {

namespace {
// Shows a media step as a single button and edits it through a picker. Byte 0 of entry_ is looked
// up in the key table to get the icon and label, with a help icon for a code the table lacks. A
// picked key goes the other way through commit, which stores, shows and signals the new step.
QString iconFor(int code) {
    for (const MediaKeyItem& item : mediaKeyItems())
        if (item.code == code)
            return QString::fromLatin1(item.icon);
    return QStringLiteral("help-circle-outline");
}
} // namespace

MediaStepForm::MediaStepForm(std::shared_ptr<const MacroEditorContext> context, QWidget* parent)
    : MacroStepForm(std::move(context), parent), box_(new QPushButton(this)),
      icon_(new QLabel(box_)), label_(new QLabel(box_)) {
    box_->setObjectName(QStringLiteral("mediaStepPick"));
    box_->setProperty("role", "stepBox");
    box_->setCursor(Qt::PointingHandCursor);
    box_->setMinimumHeight(34);
    label_->setObjectName(QStringLiteral("mediaStepLabel"));
    setAccessibleRole(icon_, AccessibleRole::decorative);
    auto* arrow = new QLabel(box_);
    setAccessibleRole(arrow, AccessibleRole::decorative);
    arrow->setPixmap(
        Icons::icon(QStringLiteral("menu-down"), MyStyles::mutedText()).pixmap(18, 18));
    // Lets the mouse act on the button itself wherever on its labels it points.
    for (QLabel* part : {icon_, label_, arrow})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* inside = new QHBoxLayout(box_);
    inside->setContentsMargins(10, 2, 6, 2);
    inside->setSpacing(8);
    inside->addWidget(icon_);
    inside->addWidget(label_, 1);
    inside->addWidget(arrow);
    connect(box_, &QPushButton::clicked, this, &MediaStepForm::pickMediaKey);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box_);
    // Called here because a virtual call from the base constructor would not reach this class.
    retranslate();
}

void MediaStepForm::showEntry() {
    // A step without data is shown as code 0.
    const int code = entry_.data.empty() ? 0 : entry_.data[0];
    icon_->setPixmap(Icons::icon(iconFor(code), MyStyles::accent()).pixmap(20, 20));
    label_->setText(mediaKeyLabel(code));
    box_->setAccessibleName(controlName(translated("Media")));
    box_->setAccessibleDescription(label_->text());
    box_->setToolTip(translated("Select Media Key"));
}

void MediaStepForm::retranslate() {
    showEntry();
}

void MediaStepForm::pickMediaKey() {
    const int current = entry_.data.empty() ? 0 : entry_.data[0];
    // The form can be deleted while the picker is open, for example when its row changes kind. The
    // pointer is then null, and no member may be touched.
    QPointer<MediaStepForm> self(this);
    const std::optional<int> code = MediaPickerDialog::ask(window(), current);
    if (!self || !code)
        return;
    // Copied after the picker has closed, so a step set in the meantime is the one that gets
    // changed.
    protocol::MacroEntry next = entry_;
    protocol::_ensureLength(next, 2);
    next.data[0] = *code;
    next.data[1] = 0;
    commit(next);
}

} // namespace pttkeys
