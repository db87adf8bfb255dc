#include "ui/dialogs/key_picker_dialog.h"

#include "controller/localization_service.h"
#include "controller/translate.h"
#include "keys/hid_names.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/blocks/dialog_buttons.h"
#include "ui/blocks/retire_widget.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/icon_font.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace pttkeys {

namespace {
KeyPickerDialog::AnswerSource& answerSource() {
    static KeyPickerDialog::AnswerSource source;
    return source;
}

// The tooltips of the keys follow the interface language, so an English
// window shows no Chinese tooltip.
KeyTableVariant variantOfLanguage() {
    return LocalizationService::currentLanguageCode() == QLatin1String("zh")
               ? KeyTableVariant::chinese
               : KeyTableVariant::english;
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
)";
} // namespace

KeyPickerDialog::KeyPickerDialog(const std::vector<int>& stepData, KeyboardGen::KeySink sink,
                                 QWidget* parent)
    : QDialog(parent), model_(KeyPickerModel::shared(variantOfLanguage())) {
    setObjectName(QStringLiteral("keyPickerDialog"));
    setWindowTitle(translated("Select Keys"));
    setModal(true);
    setFixedWidth(kWidth);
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

    chipRow_ = new QWidget(this);
    chips_ = new QHBoxLayout(chipRow_);
    chips_->setContentsMargins(0, 0, 0, 0);
    chips_->setSpacing(6);
    chips_->addStretch(1);

    auto makeKeyboard = [&](const KeyboardEntityLists& table, VirtualKeyboardType type,
                            double height, double width) {
        auto* keys = new KeyboardGen(sink, table, type, height, width);
        keys->setMaxSelect(KeyPickerModel::kMaxKeys);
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

    auto* sections = new QHBoxLayout;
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

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(12);
    layout->addLayout(heading);
    layout->addWidget(chipRow_);
    layout->addLayout(sections);
    layout->addLayout(buttons);
    // Space on a focused key picks it; Enter must not confirm by surprise.
    confirm->setAutoDefault(false);
    cancel->setAutoDefault(false);
    refresh();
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
    if (shownOrder_ == model_.pickOrder() && chips_->count() > 1)
        return;
    shownOrder_ = model_.pickOrder();
    while (chips_->count() > 1) {
        QLayoutItem* item = chips_->takeAt(0);
        // The cross being clicked may sit in this chip: let it finish first.
        retireWidget(item->widget());
        delete item;
    }
    int position = 0;
    for (int code : shownOrder_) {
        auto* chip = new QFrame(chipRow_);
        chip->setObjectName(QStringLiteral("pickedKey_") + codeName(code));
        chip->setProperty("role", "pickedKey");
        auto* name = new QLabel(hidNameStr(code), chip);
        auto* remove = new QToolButton(chip);
        remove->setObjectName(QStringLiteral("pickedKeyRemove_") + codeName(code));
        remove->setIcon(Icons::icon(QStringLiteral("close"), MyStyles::primary()));
        remove->setIconSize(QSize(14, 14));
        remove->setCursor(Qt::PointingHandCursor);
        remove->setAccessibleName(translated("Remove %1").arg(hidNameStr(code)));
        remove->setToolTip(remove->accessibleName());
        connect(remove, &QToolButton::clicked, this, [this, code] {
            model_.unmark(code);
            refresh();
        });
        auto* row = new QHBoxLayout(chip);
        row->setContentsMargins(10, 3, 4, 3);
        row->setSpacing(2);
        row->addWidget(name);
        row->addWidget(remove);
        chips_->insertWidget(position++, chip);
    }
    chipRow_->setVisible(!shownOrder_.isEmpty());
}

std::optional<std::vector<int>>
KeyPickerDialog::ask(QWidget* parent, const std::vector<int>& stepData, KeyboardGen::KeySink sink) {
    if (answerSource())
        return answerSource()(parent, stepData);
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
    answerSource() = std::move(source);
}

} // namespace pttkeys
