// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/macro/macro_editor_view.h"

#include "controller/translate.h"
#include "ui/blocks/language_follower.h"
#include "ui/blocks/panel_blocks.h"
#include "ui/panels/macro/macro_block.h"
#include "ui/panels/macro/macro_editor_style.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace pttkeys {

namespace {
// Lays out the two macro cards, a notice for the disabled mode and the save button, and keeps its
// own copy of both step lists. Steps come in through the entry setters, which store them and pass
// them to the blocks; an edit comes back from a block, updates the copy and goes on as a signal.
// Additions, removals and saves are only signalled, so a list grows or shrinks when the owner sets
// it again. Mode, device presence and editability meet in showLayout.
constexpr int kModeDisabled = 0;
constexpr int kModePressAndRelease = 1;
// Release comes before press here: 2 shows the release card alone, 3 the press card alone.
constexpr int kModeReleaseOnly = 2;
constexpr int kModePressOnly = 3;
} // namespace

MacroEditorView::MacroEditorView(QWidget* parent)
    : QWidget(parent), context_(std::make_shared<MacroEditorContext>()) {
    setObjectName(QStringLiteral("macroEditorView"));

    auto* disabledText = new QLabel;
    disabledText->setObjectName(QStringLiteral("macroDisabledText"));
    disabledText->setProperty("role", "placeholderText");
    disabledText->setAlignment(Qt::AlignCenter);
    followLanguage(disabledText, [disabledText] {
        disabledText->setText(translated("Mode 0: Macro editor disabled"));
    });
    disabledCard_ = buildCard(28, disabledText);
    disabledCard_->setObjectName(QStringLiteral("macroDisabledCard"));

    // Both blocks share the one context made above, so a capture or key sink set later reaches
    // them without a rebuild.
    press_ = new MacroBlock(MacroList::press, context_);
    release_ = new MacroBlock(MacroList::release, context_);
    connect(press_, &MacroBlock::entryEdited, this,
            [this](int position, const protocol::MacroEntry& entry) {
                // The copy is updated before the signal, so a refreshSteps set off by a listener
                // shows the new step and not the old one. With two steps stored, position 2 is
                // past the end: it is not stored but is still signalled.
                if (position < static_cast<int>(pressEntries_.size()))
                    pressEntries_[static_cast<std::size_t>(position)] = entry;
                emit pressEntryEdited(position, entry);
            });
    connect(release_, &MacroBlock::entryEdited, this,
            [this](int position, const protocol::MacroEntry& entry) {
                if (position < static_cast<int>(releaseEntries_.size()))
                    releaseEntries_[static_cast<std::size_t>(position)] = entry;
                emit releaseEntryEdited(position, entry);
            });
    connect(press_, &MacroBlock::addRequested, this, &MacroEditorView::addPressRequested);
    connect(release_, &MacroBlock::addRequested, this, &MacroEditorView::addReleaseRequested);
    connect(press_, &MacroBlock::removeRequested, this, &MacroEditorView::removePressRequested);
    connect(release_, &MacroBlock::removeRequested, this, &MacroEditorView::removeReleaseRequested);

    save_ = buildButton("Save current settings to device", QStringLiteral("upload"),
                        [this] { emit saveRequested(); });
    save_->setObjectName(QStringLiteral("macroSaveButton"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(disabledCard_);
    layout->addWidget(press_);
    layout->addWidget(release_);
    layout->addWidget(save_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    // Has to wait until the cards and the save button exist, since it uses them all.
    showLayout();
    refreshSteps();
}

void MacroEditorView::setScreenCapture(ScreenCapture* capture) {
    context_->capture = capture;
    refreshSteps();
}

void MacroEditorView::setKeySink(KeyboardGen::KeySink sink) {
    // No refresh is needed: the keyboard form reads the sink when its picker opens.
    context_->keySink = std::move(sink);
}

void MacroEditorView::setKeyMode(int keyMode) {
    keyMode_ = keyMode;
    showLayout();
}

void MacroEditorView::setPressEntries(const std::vector<protocol::MacroEntry>& entries) {
    // Stored first, so an edit signalled while the rows are being filled lands in the new list.
    pressEntries_ = entries;
    press_->setEntries(entries);
}

void MacroEditorView::setReleaseEntries(const std::vector<protocol::MacroEntry>& entries) {
    releaseEntries_ = entries;
    release_->setEntries(entries);
}

void MacroEditorView::setNoDevice(bool noDevice) {
    noDevice_ = noDevice;
    showLayout();
}

void MacroEditorView::setEditable(bool editable) {
    editable_ = editable;
    showLayout();
}

void MacroEditorView::showLayout() {
    const bool disabled = keyMode_ == kModeDisabled;
    disabledCard_->setVisible(disabled);
    // A mode that matches none of the constants shows no card at all, so a new mode needs its case
    // here.
    press_->setVisible(keyMode_ == kModePressAndRelease || keyMode_ == kModePressOnly);
    release_->setVisible(keyMode_ == kModePressAndRelease || keyMode_ == kModeReleaseOnly);
    save_->setVisible(!disabled);
    // Saving needs both a device and editable lists, while the add buttons follow editability
    // alone.
    save_->setEnabled(!noDevice_ && editable_);
    press_->addButton()->setEnabled(editable_);
    release_->addButton()->setEnabled(editable_);
}

// Shows the stored steps again once the context has changed, without asking the owner for them.
void MacroEditorView::refreshSteps() {
    // Copies: a step reshaped on the way is signalled and stored meanwhile.
    const std::vector<protocol::MacroEntry> press = pressEntries_;
    const std::vector<protocol::MacroEntry> release = releaseEntries_;
    press_->setEntries(press);
    release_->setEntries(release);
}

} // namespace pttkeys
