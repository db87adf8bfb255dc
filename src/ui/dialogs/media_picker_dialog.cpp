// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/media_picker_dialog.h"

#include "controller/translate.h"
#include "keys/media_keys.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/dialogs/answer_source.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/icon_font.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace pttkeys {

namespace {
// Shows the media keys as a grid of checkable tiles and hands back the code of the one clicked.
// ask() is the way in: it takes the answer from an installed source, or else runs the dialog and
// reads chosenCode() once it was accepted. The style sheet finds the tiles by their "role"
// property, so the name set in the constructor must match the one in these selectors.
const char* kTileStyle = R"(
QToolButton[role="mediaTile"] { background: #FFFFFF; border: 1px solid #E3E6EB; border-radius: 10px;
    padding: 6px 2px; color: #1F2937; }
QToolButton[role="mediaTile"]:hover { border-color: #1E88E5; }
QToolButton[role="mediaTile"]:focus { border: 2px solid #1E88E5; }
QToolButton[role="mediaTile"]:checked { background: #E3F2FD; border: 2px solid #1E88E5;
    color: #0D47A1; font-weight: bold; }
)";
} // namespace

// A currentCode that is in no table entry is allowed: no tile is then checked and none is given
// the focus.
MediaPickerDialog::MediaPickerDialog(int currentCode, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("mediaPickerDialog"));
    setWindowTitle(translated("Select Media Key"));
    setModal(true);
    setFixedWidth(kWidth);
    setStyleSheet(QString::fromLatin1(kTileStyle));

    auto* icon = new QLabel(this);
    setAccessibleRole(icon, AccessibleRole::decorative);
    icon->setPixmap(Icons::icon(QStringLiteral("music-note"), MyStyles::accent()).pixmap(22, 22));
    auto* title = new QLabel(translated("Select Media Key"), this);
    setAccessibleRole(title, AccessibleRole::heading);
    title->setProperty("role", "sectionTitle");
    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    heading->addWidget(icon);
    heading->addWidget(title, 1);

    auto* grid = new QGridLayout;
    grid->setSpacing(8);
    // The two lists are read by the same index, so labels needs an entry for each item, in the
    // same order.
    const auto items = mediaKeyItems();
    const auto labels = mediaKeyLabelKeys();
    QToolButton* current = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int code = items[i].code;
        auto* tile = new QToolButton(this);
        // One choice of many; its accessible actions click it (Qt's own
        // toggle would only check the tile).
        setAccessibleRole(tile, AccessibleRole::radioButton);
        // The code is written as at least two hex digits: 5 gives "mediaTile_05", 205 gives
        // "mediaTile_cd".
        tile->setObjectName(QStringLiteral("mediaTile_%1").arg(code, 2, 16, QLatin1Char('0')));
        tile->setProperty("role", "mediaTile");
        tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tile->setIcon(
            Icons::icon(QString::fromLatin1(items[i].icon), MyStyles::text(), MyStyles::accent()));
        tile->setIconSize(QSize(26, 26));
        tile->setText(translated(labels[i]));
        tile->setAccessibleName(tile->text());
        tile->setToolTip(tile->text());
        tile->setCheckable(true);
        // The check mark only shows the step's present key. It does not set chosen_, so cancelling
        // returns nothing even with a tile highlighted.
        tile->setChecked(code == currentCode);
        tile->setCursor(Qt::PointingHandCursor);
        tile->setFocusPolicy(Qt::StrongFocus);
        tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tile->setMinimumHeight(66);
        if (code == currentCode && !current)
            current = tile;
        // The code is captured by value because the item list is gone once the constructor
        // returns. chosen_ is set before accept(), since ask() reads it as soon as exec() is over.
        connect(tile, &QToolButton::clicked, this, [this, code] {
            chosen_ = code;
            accept();
        });
        const int index = static_cast<int>(i);
        // Fills row by row: with four columns, index 5 lands in row 1, column 1, both counted from
        // 0.
        grid->addWidget(tile, index / kColumns, index % kColumns);
    }

    auto* cancel = new QPushButton(translated("Cancel"), this);
    cancel->setObjectName(QStringLiteral("mediaPickerCancel"));
    cancel->setProperty("role", "dialogCancel");
    cancel->setAccessibleName(cancel->text());
    // Push buttons in a QDialog are auto-default, so without this Enter could trigger Cancel while
    // a tile has the focus.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(12);
    layout->addLayout(heading);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Keyboard use starts at the step's present key.
    if (current)
        current->setFocus();
}

std::optional<int> MediaPickerDialog::ask(QWidget* parent, int currentCode) {
    if (answerSourceOf<MediaPickerDialog>())
        return answerSourceOf<MediaPickerDialog>()(parent, currentCode);
    // On the heap: a parent that goes while the dialog is open takes the
    // dialog with it.
    QPointer<MediaPickerDialog> dialog = new MediaPickerDialog(currentCode, parent);
    // The pointer is tested after exec() has returned, because it becomes null if the parent
    // destroyed the dialog in the meantime. That case counts as no choice.
    const bool chosen = dialog->exec() == QDialog::Accepted && dialog;
    std::optional<int> code;
    if (chosen)
        code = dialog->chosenCode();
    // The code was copied out above, so the dialog can go. If it is already gone the pointer is
    // null and deleting it does nothing.
    delete dialog;
    return code;
}

void MediaPickerDialog::setAnswerSource(AnswerSource source) {
    answerSourceOf<MediaPickerDialog>() = std::move(source);
}

} // namespace pttkeys
