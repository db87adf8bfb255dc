// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/key_picker_dialog.h"

#include "controller/localization_service.h"
#include "controller/translate.h"
#include "keys/hid_names.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/blocks/dialog_buttons.h"
#include "ui/blocks/retire_widget.h"
#include "ui/dialogs/answer_source.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/icon_font.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace pttkeys {

namespace {
// The tooltips of the keys follow the interface language, so an English
// window shows no Chinese tooltip.
KeyTableVariant variantOfLanguage() {
    return LocalizationService::currentLanguageCode() == QLatin1String("zh")
               ? KeyTableVariant::chinese
               : KeyTableVariant::english;
}

// The room a dialog has on the screen of `parent` (or the primary screen),
// less the window frame's usual title bar and borders.
QSize availableSize(QWidget* parent) {
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return screen->availableGeometry().size() - QSize(16, 48);
}

QString codeName(int code) {
    return QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0'));
}

const char* kPickerStyle = R"(
QFrame[role="pickedKey"] { background: #FFF3E0; border: 1px solid #FFB74D; border-radius: 13px; }
QFrame[role="pickedKey"] QLabel { color: #5D4037; font-weight: bold; }
QFrame[role="pickedKey"] QToolButton { border: none; background: transparent; padding: 0; }
QLabel[role="pickerCount"] { color: #6B7280; font-weight: bold; }
QLabel[role="pickerHeading"] { color: #374151; font-weight: bold; }
QScrollArea#keyPickerChosenScroll, QWidget#keyPickerChosen { background: transparent; }
)";
} // namespace

KeyPickerDialog::KeyPickerDialog(const std::vector<int>& stepData, KeyboardGen::KeySink sink,
                                 QWidget* parent)
    : QDialog(parent), model_(KeyPickerModel::shared(variantOfLanguage())) {
    setObjectName(QStringLiteral("keyPickerDialog"));
    setWindowTitle(translated("Select Keys"));
    setModal(true);
    setStyleSheet(QString::fromLatin1(kPickerStyle));
    model_.preSelect(stepData);

    auto* icon = new QLabel(this);
    setAccessibleRole(icon, AccessibleRole::decorative);
    icon->setPixmap(Icons::icon(QStringLiteral("keyboard"), MyStyles::accent()).pixmap(22, 22));
    auto* title = new QLabel(translated("Select Keys"), this);
    setAccessibleRole(title, AccessibleRole::heading);
    title->setProperty("role", "sectionTitle");
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("keyPickerCount"));
    count_->setProperty("role", "pickerCount");
    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    heading->addWidget(icon);
    heading->addWidget(title);
    heading->addStretch(1);
    heading->addWidget(count_);

    // The chosen keys, modifiers first, as chips in one row of fixed height
    // that scrolls sideways: picking a key never moves the keyboards under
    // the pointer.
    chipRow_ = new QWidget;
    chipRow_->setObjectName(QStringLiteral("keyPickerChosen"));
    chips_ = new QHBoxLayout(chipRow_);
    chips_->setContentsMargins(0, 0, 0, 0);
    chips_->setSpacing(6);
    chips_->addStretch(1);
    auto* chipScroll = new QScrollArea;
    chipScroll->setObjectName(QStringLiteral("keyPickerChosenScroll"));
    chipScroll->setWidget(chipRow_);
    chipScroll->setWidgetResizable(true);
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setFixedHeight(kChipRowHeight);
    chipScroll->setFocusPolicy(Qt::NoFocus);
    chipScroll->viewport()->setAutoFillBackground(false);

    auto makeKeyboard = [&](const KeyboardEntityLists& table, VirtualKeyboardType type,
                            double height, double width) {
        auto* keys = new KeyboardGen(sink, table, type, height, width);
        // Six key codes fit the report; the modifiers have a byte of their
        // own, so they never count against the six.
        keys->setMaxSelect(KeyPickerModel::kMaxKeys);
        keys->setUnlimitedKeys(&KeyPickerModel::isModifier);
        keys->setOnChanged([this] { refresh(); });
        return keys;
    };
    keyboards_ = {makeKeyboard(model_.alphabet(), VirtualKeyboardType::alphabet, 250, 500),
                  makeKeyboard(model_.navigation(), VirtualKeyboardType::navigation, 160, 140),
                  makeKeyboard(model_.numeric(), VirtualKeyboardType::numeric, 160, 140)};
    keyboards_[0]->setExtraSelectionLists({model_.navigation(), model_.numeric()});
    keyboards_[1]->setExtraSelectionLists({model_.alphabet(), model_.numeric()});
    keyboards_[2]->setExtraSelectionLists({model_.alphabet(), model_.navigation()});
    keyboards_[0]->setObjectName(QStringLiteral("keyPickerAlphabet"));
    keyboards_[1]->setObjectName(QStringLiteral("keyPickerNavigation"));
    keyboards_[2]->setObjectName(QStringLiteral("keyPickerNumpad"));

    // The three blocks stand as on a real keyboard in every language: main
    // keys, navigation, keypad from left to right.
    auto* blocks = new QWidget;
    blocks->setLayoutDirection(Qt::LeftToRight);
    auto* sections = new QHBoxLayout(blocks);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(12);
    sections->addWidget(buildSection(QStringLiteral("keyboard"), "Alphabet", keyboards_[0]), 0,
                        Qt::AlignTop);
    sections->addWidget(buildSection(QStringLiteral("arrow-all"), "Navigation", keyboards_[1]), 0,
                        Qt::AlignTop);
    sections->addWidget(buildSection(QStringLiteral("dialpad"), "Numpad", keyboards_[2]), 0,
                        Qt::AlignTop);
    sections->addStretch(1);

    const auto [buttons, cancel, confirm] =
        buildDialogButtons(this, QStringLiteral("keyPicker"), "primary");

    // The heading with its count and the chosen keys stay in view, and so
    // do the buttons; on a small screen the keyboards scroll between them.
    auto* top = new QWidget(this);
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(20, 18, 20, 0);
    topLayout->setSpacing(12);
    topLayout->addLayout(heading);
    topLayout->addWidget(chipScroll);

    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(20, 0, 20, 0);
    contentLayout->addWidget(blocks);
    contentLayout->addStretch(1);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("keyPickerScroll"));
    scroll_->setWidget(content);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);

    auto* buttonRow = new QWidget(this);
    buttonRow->setLayout(buttons);
    buttons->setContentsMargins(20, 0, 20, 16);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(top);
    layout->addWidget(scroll_, 1);
    layout->addWidget(buttonRow);
    // Space on a focused key picks it; Enter must not confirm by surprise.
    confirm->setAutoDefault(false);
    cancel->setAutoDefault(false);

    // One size for the whole time the dialog is open: what the content
    // needs, within the screen.
    wanted_ = QSize(kWidth, top->sizeHint().height() + content->sizeHint().height() +
                                buttonRow->sizeHint().height() + 2 * layout->spacing());
    fitInto(availableSize(parent));
    refresh();
}

void KeyPickerDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // On a screen too narrow for the three blocks the picker opens where a
    // person starts: at the top of the letters. The blocks stand left to
    // right in every language, while a right-to-left scrolled area would
    // open at its right end, the keypad.
    QScrollBar* sideways = scroll_->horizontalScrollBar();
    sideways->setValue(scroll_->isRightToLeft() ? sideways->maximum() : sideways->minimum());
    scroll_->verticalScrollBar()->setValue(0);
}

void KeyPickerDialog::fitInto(QSize available) {
    setFixedSize(wanted_.boundedTo(available));
}

QWidget* KeyPickerDialog::buildSection(const QString& iconName, const char* titleKey,
                                       KeyboardGen* keys) {
    auto* section = new QWidget(this);
    auto* icon = new QLabel(section);
    setAccessibleRole(icon, AccessibleRole::decorative);
    icon->setPixmap(Icons::icon(iconName, MyStyles::mutedText()).pixmap(16, 16));
    auto* title = new QLabel(translated(titleKey), section);
    setAccessibleRole(title, AccessibleRole::heading);
    title->setProperty("role", "pickerHeading");
    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(icon);
    heading->addWidget(title);
    heading->addStretch(1);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addLayout(heading);
    column->addWidget(keys);
    keys->setAccessibleName(translated(titleKey));
    return section;
}

void KeyPickerDialog::refresh() {
    model_.syncOrder();
    count_->setText(
        QStringLiteral("%1/%2").arg(model_.selectedRegular().size()).arg(KeyPickerModel::kMaxKeys));
    // A chip's cross may have unmarked keys of any of the three tables.
    for (KeyboardGen* keys : keyboards_)
        keys->refresh();
    rebuildChips();
}

void KeyPickerDialog::rebuildChips() {
    const int modifiers = model_.collectMod();
    if (shownOrder_ == model_.pickOrder() && shownModifiers_ == modifiers && chips_->count() > 1)
        return;
    shownOrder_ = model_.pickOrder();
    shownModifiers_ = modifiers;
    while (chips_->count() > 1) {
        QLayoutItem* item = chips_->takeAt(0);
        // The cross being clicked may sit in this chip: let it finish first.
        retireWidget(item->widget());
        delete item;
    }
    int position = 0;
    auto addChip = [&](const char* kind, int code, const QString& label,
                       std::function<void()> remove) {
        auto* chip = new QFrame(chipRow_);
        chip->setObjectName(QStringLiteral("picked%1_%2").arg(kind, codeName(code)));
        chip->setProperty("role", "pickedKey");
        // A key name reads left to right in every language.
        chip->setLayoutDirection(Qt::LeftToRight);
        auto* name = new QLabel(label, chip);
        auto* cross = new QToolButton(chip);
        cross->setObjectName(QStringLiteral("picked%1Remove_%2").arg(kind, codeName(code)));
        cross->setIcon(Icons::icon(QStringLiteral("close"), MyStyles::primary()));
        cross->setIconSize(QSize(14, 14));
        cross->setCursor(Qt::PointingHandCursor);
        cross->setAccessibleName(translated("Remove %1").arg(label));
        cross->setToolTip(cross->accessibleName());
        connect(cross, &QToolButton::clicked, this, [this, remove = std::move(remove)] {
            remove();
            refresh();
        });
        auto* row = new QHBoxLayout(chip);
        row->setContentsMargins(10, 3, 4, 3);
        row->setSpacing(2);
        row->addWidget(name);
        row->addWidget(cross);
        chips_->insertWidget(position++, chip);
    };
    for (int bit : modifierBits(modifiers))
        addChip("Modifier", bit, modifierNames(bit, KeyWording::translated).value(0),
                [this, bit] { model_.unmarkModifier(bit); });
    for (int code : shownOrder_)
        addChip("Key", code, hidNameStr(code), [this, code] { model_.unmark(code); });
}

std::optional<std::vector<int>>
KeyPickerDialog::ask(QWidget* parent, const std::vector<int>& stepData, KeyboardGen::KeySink sink) {
    if (answerSourceOf<KeyPickerDialog>())
        return answerSourceOf<KeyPickerDialog>()(parent, stepData);
    // On the heap: a parent that goes while the dialog is open takes the
    // dialog with it.
    QPointer<KeyPickerDialog> dialog = new KeyPickerDialog(stepData, std::move(sink), parent);
    const bool confirmed = dialog->exec() == QDialog::Accepted && dialog;
    std::optional<std::vector<int>> picked;
    if (confirmed)
        picked = dialog->pickedData();
    delete dialog;
    return picked;
}

void KeyPickerDialog::setAnswerSource(AnswerSource source) {
    answerSourceOf<KeyPickerDialog>() = std::move(source);
}

} // namespace pttkeys
