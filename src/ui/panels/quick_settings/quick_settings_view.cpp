// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/quick_settings/quick_settings_view.h"

#include "controller/translate.h"
#include "ui/blocks/language_follower.h"
#include "ui/blocks/panel_blocks.h"
#include "ui/panels/quick_settings/apply_button.h"
#include "ui/panels/quick_settings/preset_card.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace pttkeys {

// Shows a heading and one card per preset, and derives the state of every button from noDevice_
// and applying_. The setters change one of these and call refresh, which passes the result to all
// cards. A click goes from its card to requestApply, which marks the preset and then emits
// applyRequested; later requests are dropped until setApplyingIndex clears the mark.
QuickSettingsView::QuickSettingsView(QWidget* parent)
    : QuickSettingsView(protocol::quickPresets(), parent) {}

QuickSettingsView::QuickSettingsView(std::vector<protocol::_Preset> presets, QWidget* parent)
    : QWidget(parent), presets_(std::move(presets)) {
    setObjectName(QStringLiteral("quickSettingsView"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(buildHeading());

    for (int index = 0; index < static_cast<int>(presets_.size()); ++index) {
        auto* card = new PresetCard(index, presets_[static_cast<std::size_t>(index)]);
        connect(card, &PresetCard::applyClicked, this, &QuickSettingsView::requestApply);
        // Cards are added in preset order, so position, card index and preset index are the same
        // number; applyButton and refresh rely on that.
        cards_.push_back(card);
        layout->addWidget(buildCard(16, card));
    }
    layout->addStretch(1);
    refresh();
}

QWidget* QuickSettingsView::buildHeading() {
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(buildSection(QStringLiteral("flash"), "Quick Presets"));
    auto* hint = new QLabel;
    hint->setObjectName(QStringLiteral("quickPresetsHint"));
    hint->setProperty("role", "presetHint");
    hint->setWordWrap(true);
    column->addWidget(hint);
    followLanguage(hint, [hint] {
        hint->setText(translated(
            "Apply predefined macro presets — overwrites key settings for the selected button."));
    });
    return buildCard(16, column);
}

void QuickSettingsView::setNoDevice(bool noDevice) {
    noDevice_ = noDevice;
    refresh();
}

void QuickSettingsView::setApplyingIndex(int index) {
    // With nine presets 0 to 8 are kept, while 9 or -5 becomes -1.
    applying_ = index >= 0 && index < presetCount() ? index : -1;
    refresh();
}

QPushButton* QuickSettingsView::applyButton(int index) const {
    if (index < 0 || index >= presetCount())
        return nullptr;
    return cards_[static_cast<std::size_t>(index)]->applyButton();
}

void QuickSettingsView::requestApply(int index) {
    // The buttons are disabled in these states already; this guards against
    // a click that was on its way when the state changed.
    if (noDevice_ || applying_ >= 0)
        return;
    // Marked before the signal, because a listener may end the apply while still handling it;
    // marking afterwards would undo its setApplyingIndex(-1) and leave the view busy.
    setApplyingIndex(index);
    emit applyRequested(index);
}

void QuickSettingsView::refresh() {
    const bool idle = applying_ < 0;
    // While preset 2 is written, idle is false and disables every button, and only card 2 looks
    // busy.
    for (PresetCard* card : cards_)
        card->setApplyState(!noDevice_ && idle, card->index() == applying_);
}

} // namespace pttkeys
