// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/quick_settings/preset_card.h"

#include "controller/translate.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/blocks/language_follower.h"
#include "ui/panels/quick_settings/apply_button.h"
#include "ui/panels/quick_settings/elided_label.h"
#include "ui/widgets/icon_font.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pttkeys {

namespace {
// Amber: a caution, weaker than the red of failures.
const QColor kNoteColor(0xD9, 0x77, 0x06);

QString presetText(const std::string& key) {
    return translated(QString::fromStdString(key));
}

// Puts the index into an object name: "presetCard_%1" with 3 gives "presetCard_3".
QString named(const char* pattern, int index) {
    return QString::fromLatin1(pattern).arg(index);
}
} // namespace

// Builds the widgets once and leaves their texts to retranslate. The preset is copied into
// preset_, because its keys are needed again at every language switch and the caller's object may
// be gone by then. Widgets are made without a parent; the card adopts them when the layouts are
// joined to its own.
PresetCard::PresetCard(int index, const protocol::_Preset& preset, QWidget* parent)
    : QWidget(parent), index_(index), preset_(preset) {
    setObjectName(named("presetCard_%1", index));

    name_ = new QLabel;
    name_->setObjectName(named("presetName_%1", index));
    name_->setProperty("role", "presetName");

    description_ = new ElidedLabel;
    description_->setObjectName(named("presetDescription_%1", index));
    description_->setProperty("role", "presetDescription");

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(name_);
    texts->addWidget(description_);

    // Without a note the row is not built and note_ stays null, which retranslate checks before
    // using it.
    if (preset.presetNote) {
        auto* icon = new QLabel;
        // The note's own text carries the message, so the icon has nothing to add for a screen
        // reader.
        setAccessibleRole(icon, AccessibleRole::decorative);
        icon->setPixmap(
            Icons::icon(QStringLiteral("information-outline"), kNoteColor).pixmap(14, 14));
        icon->setFixedSize(16, 16);
        note_ = new ElidedLabel;
        note_->setObjectName(named("presetNote_%1", index));
        note_->setProperty("role", "presetNote");
        auto* noteRow = new QHBoxLayout;
        noteRow->setSpacing(4);
        noteRow->addWidget(icon);
        noteRow->addWidget(note_, 1);
        texts->addLayout(noteRow);
    }

    apply_ = new ApplyButton;
    apply_->setObjectName(named("presetApplyButton_%1", index));
    // Stays disabled until setApplyState is called, as the card cannot know whether a preset can
    // be written.
    apply_->setEnabled(false);
    connect(apply_, &QPushButton::clicked, this, [this] { emit applyClicked(index_); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    // The texts take all the spare width and the button none, so a narrow card cuts the
    // description and note rather than the button.
    layout->addLayout(texts, 1);
    layout->addWidget(apply_, 0, Qt::AlignVCenter);

    // Comes last because retranslate uses the labels and the button without checking that they
    // exist, except for the note.
    followLanguage(this, [this] { retranslate(); });
}

void PresetCard::setApplyState(bool enabled, bool busy) {
    // Busy wins over enabled: (true, true) gives a disabled button with the busy look.
    apply_->setEnabled(enabled && !busy);
    apply_->setBusy(busy);
}

void PresetCard::retranslate() {
    const QString name = presetText(preset_.presetName);
    name_->setText(name);
    description_->setFullText(presetText(preset_.presetDescription));
    if (note_)
        note_->setFullText(presetText(*preset_.presetNote));
    apply_->setPresetName(name);
}

} // namespace pttkeys
