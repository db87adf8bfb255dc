#include "ui/panels/quick_settings/preset_card.h"

#include "controller/translate.h"
#include "ui/blocks/language_follower.h"
#include "ui/panels/quick_settings/elided_label.h"
#include "ui/widgets/icon_font.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace pttkeys {

namespace {
// Amber: a caution, weaker than the red of failures.
const QColor kNoteColor(0xD9, 0x77, 0x06);

QString presetText(const std::string& key) {
    return translated(QString::fromStdString(key));
}

QString named(const char* pattern, int index) {
    return QString::fromLatin1(pattern).arg(index);
}
} // namespace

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

    if (preset.presetNote) {
        auto* icon = new QLabel;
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

    apply_ = new QPushButton;
    apply_->setObjectName(named("presetApplyButton_%1", index));
    apply_->setProperty("role", "primary");
    apply_->setCursor(Qt::PointingHandCursor);
    apply_->setFocusPolicy(Qt::StrongFocus);
    apply_->setEnabled(false);
    connect(apply_, &QPushButton::clicked, this, [this] { emit applyClicked(index_); });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addLayout(texts, 1);
    layout->addWidget(apply_, 0, Qt::AlignVCenter);

    followLanguage(this, [this] { retranslate(); });
}

void PresetCard::setApplyState(bool enabled, bool busy) {
    apply_->setEnabled(enabled && !busy);
    if (busy == busy_)
        return;
    busy_ = busy;
    // The style sheet keeps a busy button blue while it cannot be clicked.
    apply_->setProperty("busy", busy);
    apply_->style()->unpolish(apply_);
    apply_->style()->polish(apply_);
    retranslate();
}

void PresetCard::retranslate() {
    const QString name = presetText(preset_.presetName);
    name_->setText(name);
    description_->setFullText(presetText(preset_.presetDescription));
    if (note_)
        note_->setFullText(presetText(*preset_.presetNote));

    // The button is named after its preset: nine buttons all called "Apply"
    // would be indistinguishable to a screen reader.
    const QColor iconColor = Qt::white;
    // As wide as the wider of its two texts, so the card does not jump when
    // an apply starts or ends.
    int width = 0;
    for (const char* key : {"Apply", "Applying…"}) {
        apply_->setText(translated(key));
        width = std::max(width, apply_->sizeHint().width());
    }
    apply_->setMinimumWidth(width);
    if (busy_) {
        apply_->setText(translated("Applying…"));
        apply_->setIcon(Icons::icon(QStringLiteral("timer-sand"), iconColor));
        apply_->setAccessibleName(translated("Applying %1").arg(name));
    } else {
        apply_->setText(translated("Apply"));
        apply_->setIcon(Icons::icon(QStringLiteral("content-save"), iconColor));
        apply_->setAccessibleName(translated("Apply %1").arg(name));
    }
}

} // namespace pttkeys
