// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/macro/macro_block.h"

#include "controller/translate.h"
#include "ui/blocks/language_follower.h"
#include "ui/blocks/panel_blocks.h"
#include "ui/blocks/retire_widget.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/icon_font.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace pttkeys {

MacroBlock::MacroBlock(MacroList list, std::shared_ptr<const MacroEditorContext> context,
                       QWidget* parent)
    : QFrame(parent), list_(list), context_(std::move(context)), add_(new QPushButton(this)),
      empty_(new QLabel(this)), rowsLayout_(new QVBoxLayout) {
    const bool press = list == MacroList::press;
    const char* titleKey = press ? "Press Macro" : "Release Macro";
    const QString prefix = press ? QStringLiteral("press") : QStringLiteral("release");
    setObjectName(prefix + QStringLiteral("MacroBlock"));

    add_->setObjectName(prefix + QStringLiteral("AddEntry"));
    add_->setProperty("role", "textButton");
    add_->setIcon(Icons::icon(QStringLiteral("plus"), MyStyles::accent()));
    add_->setCursor(Qt::PointingHandCursor);
    connect(add_, &QPushButton::clicked, this, &MacroBlock::addRequested);
    followLanguage(add_, [this, titleKey] {
        add_->setText(translated("Add Entry"));
        add_->setAccessibleName(
            QStringLiteral("%1 %2").arg(translated(titleKey), translated("Add Entry")));
    });

    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    heading->addWidget(buildSection(QStringLiteral("playlist-play"), titleKey), 1);
    heading->addWidget(add_);

    empty_->setObjectName(prefix + QStringLiteral("NoEntries"));
    empty_->setProperty("role", "emptyBox");
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setMinimumHeight(48);
    followLanguage(empty_, [this] { empty_->setText(translated("No entries")); });

    // A keyboard step's keys stay down after its delay: without this line a
    // person expects each step to be a full key press.
    auto* holdNote = new QLabel(this);
    holdNote->setObjectName(prefix + QStringLiteral("HoldNote"));
    holdNote->setProperty("role", "holdNote");
    holdNote->setWordWrap(true);
    followLanguage(holdNote, [holdNote] {
        holdNote->setText(translated("A key stays held until a later step releases it."));
    });

    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(6);
    auto* layout = new QVBoxLayout;
    layout->setSpacing(10);
    layout->addLayout(heading);
    layout->addWidget(empty_);
    layout->addLayout(rowsLayout_);
    layout->addWidget(holdNote);
    // A card: rounded white box, border and shadow like every other panel.
    QFrame* card = buildCard(16, layout);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
}

void MacroBlock::setEntries(const std::vector<protocol::MacroEntry>& entries) {
    const int count = static_cast<int>(entries.size());
    while (rows_.size() > count) {
        // Its delete button may be what asked for this refresh.
        retireWidget(rows_.takeLast());
    }
    while (rows_.size() < count) {
        auto* row = new MacroStepRow(list_, context_, this);
        connect(row, &MacroStepRow::edited, this, &MacroBlock::entryEdited);
        connect(row, &MacroStepRow::removeRequested, this, &MacroBlock::removeRequested);
        connect(row, &MacroStepRow::tabStopsChanged, this, &MacroBlock::orderTabStops,
                Qt::QueuedConnection);
        rowsLayout_->addWidget(row);
        rows_.append(row);
    }
    // A row shows a step in its form's full shape (a keyboard step with all
    // eight bytes, say), but the step itself stays exactly as it came until
    // the person edits it: a list saved untouched goes back byte for byte.
    for (int position = 0; position < count; ++position)
        rows_[position]->setEntry(entries[static_cast<std::size_t>(position)], position);
    empty_->setVisible(count == 0);
    orderTabStops();
}

void MacroBlock::orderTabStops() {
    QWidget* previous = add_;
    for (MacroStepRow* row : rows_)
        for (QWidget* stop : row->tabStops()) {
            QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
}

} // namespace pttkeys
