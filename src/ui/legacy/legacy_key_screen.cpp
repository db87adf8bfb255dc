#include "ui/legacy/legacy_key_screen.h"

#include "controller/features/legacy_assignment.h"
#include "controller/home_controller.h"
#include "ui/blocks/panel_blocks.h"
#include "ui/legacy/legacy_button_tabs.h"
#include "ui/legacy/legacy_text_field.h"
#include "ui/legacy/toggle_switch.h"
#include "ui/legacy/work_mode_card.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/keyboard_gen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace pttkeys {

namespace {

// The five keyboards with their arrangements and sizes, in the order of
// LegacyKeyScreen::keyboards().
struct KeyboardPlacement {
    TypeLayout table;
    VirtualKeyboardType type;
    double height;
    double width;
    const char* objectName;
};

constexpr std::array<KeyboardPlacement, 5> kKeyboards = {{
    {TypeLayout::mouse, VirtualKeyboardType::mouse, 34, 204, "mouseKeyboard"},
    {TypeLayout::computer, VirtualKeyboardType::computer, 36, 760, "mediaKeyboard"},
    {TypeLayout::alphabet, VirtualKeyboardType::alphabet, 220, 540, "mainKeyboard"},
    {TypeLayout::navigation, VirtualKeyboardType::navigation, 220, 140, "navigationKeyboard"},
    {TypeLayout::numeric, VirtualKeyboardType::numeric, 220, 140, "numericKeyboard"},
}};

constexpr int kScreenMargin = 20;
constexpr int kRightColumnWidth = 220;
constexpr int kCardPadding = 16;
constexpr int kMouseCardPadding = 8;

KeyboardEntityLists& tableOf(HomeController& home, TypeLayout layout) {
    LegacyAssignment& c = home.legacyAssignment();
    switch (layout) {
    case TypeLayout::mouse:
        return c.mouseKeyboardEntityLists();
    case TypeLayout::computer:
        return c.computerKeyboardEntityLists();
    case TypeLayout::numeric:
        return c.numericKeyboardEntityLists();
    case TypeLayout::navigation:
        return c.navigationKeyboardEntityLists();
    case TypeLayout::alphabet:
        break;
    }
    return c.alphabetKeyboardEntityLists();
}

QString localStyleSheet() {
    // %1 accent, %2 accent light, %3 text, %4 muted text, %5 failure.
    static const char* const sheet = R"(
QPushButton[role="legacyTab"] { background: white; color: %3; border: 1px solid #CFD5DD;
    border-radius: 8px; padding: 7px 20px; font-size: 10pt; }
QPushButton[role="legacyTab"]:hover { border-color: %1; }
QPushButton[role="legacyTab"]:checked { background: %1; color: white; border-color: %1;
    font-weight: bold; }
QRadioButton[role="workModeOption"] { background: white; color: %3; border: 1px solid #D5DAE1;
    border-radius: 8px; padding: 7px 10px; }
QRadioButton[role="workModeOption"]:hover { border-color: %1; }
QRadioButton[role="workModeOption"]:checked { background: %2; border-color: %1; }
QLabel[role="legacyFieldLabel"] { color: %3; font-weight: bold; }
QLabel[role="legacyCounter"] { color: %4; font-size: 8pt; }
QLabel[role="legacyCounter"][over="true"] { color: %5; font-weight: bold; }
QLabel#hexLabel { color: %3; font-weight: bold; }
)";
    return QString::fromLatin1(sheet).arg(MyStyles::accent().name(), MyStyles::accentLight().name(),
                                          MyStyles::text().name(), MyStyles::mutedText().name(),
                                          MyStyles::failure().name());
}

} // namespace

LegacyKeyScreen::LegacyKeyScreen(HomeController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("legacyKeyScreen"));
    setStyleSheet(localStyleSheet());

    tabs_ = new LegacyButtonTabs(controller_, this);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(16);
    middle->addWidget(buildTextCard(), 1);
    middle->addWidget(buildRightColumn(), 0, Qt::AlignTop);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kScreenMargin, kScreenMargin, kScreenMargin, kScreenMargin);
    column->setSpacing(16);
    column->addWidget(tabs_);
    column->addLayout(middle);
    column->addWidget(buildKeyboardCard());
    column->addStretch(1);

    connect(&controller_, &HomeController::updated, this, &LegacyKeyScreen::refresh);
    connect(&controller_.legacyAssignment(), &Feature::changed, this, &LegacyKeyScreen::refresh);
    // A key click empties the Key Down text right away, not only at the
    // next update.
    for (TextFieldModel* model :
         {controller_.legacyAssignment().keyDownText, controller_.legacyAssignment().keyUpText})
        if (model)
            connect(model, &TextFieldModel::textChanged, this, &LegacyKeyScreen::refresh);
    refresh();
}

QWidget* LegacyKeyScreen::buildTextCard() {
    keyDown_ = new LegacyTextField(
        "Key Down：", QStringLiteral("keyDownText"),
        [this](const QString& text) { controller_.legacyAssignment().editKeyDownText(text); });
    keyUp_ =
        new LegacyTextField("Key Up:", QStringLiteral("keyUpText"), [this](const QString& text) {
            controller_.legacyAssignment().editKeyUpText(text);
        });
    // The card is as tall as the column beside it; the fields stand in its
    // middle.
    auto* fields = new QVBoxLayout;
    fields->setSpacing(10);
    fields->addStretch(1);
    fields->addWidget(keyDown_);
    fields->addWidget(keyUp_);
    fields->addStretch(1);

    // "Hex" is the same in every language.
    auto* hexLabel = new QLabel(QStringLiteral("Hex"));
    hexLabel->setObjectName(QStringLiteral("hexLabel"));
    hexLabel->setAlignment(Qt::AlignCenter);
    hexSwitch_ = new ToggleSwitch;
    hexSwitch_->setObjectName(QStringLiteral("hexSwitch"));
    hexSwitch_->setAccessibleName(QStringLiteral("Hex"));
    hexLabel->setBuddy(hexSwitch_);
    connect(hexSwitch_, &ToggleSwitch::toggled, &controller_.legacyAssignment(),
            &LegacyAssignment::setHexMode);
    auto* hex = new QVBoxLayout;
    hex->setSpacing(6);
    hex->addStretch(1);
    hex->addWidget(hexLabel, 0, Qt::AlignHCenter);
    hex->addWidget(hexSwitch_, 0, Qt::AlignHCenter);
    hex->addStretch(1);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addLayout(fields, 1);
    row->addLayout(hex);
    QFrame* card = buildCard(kCardPadding, row);
    card->setObjectName(QStringLiteral("legacyTextCard"));
    return card;
}

QWidget* LegacyKeyScreen::buildRightColumn() {
    workMode_ = new WorkModeCard(controller_);
    QFrame* modeCard = buildCard(kCardPadding, workMode_);
    modeCard->setObjectName(QStringLiteral("legacyWorkModeCard"));
    QFrame* mouseCard = buildCard(kMouseCardPadding, makeKeyboard(0));
    mouseCard->setObjectName(QStringLiteral("legacyMouseCard"));

    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("legacyRightColumn"));
    column->setFixedWidth(kRightColumnWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(modeCard);
    layout->addWidget(mouseCard);
    return column;
}

QWidget* LegacyKeyScreen::buildKeyboardCard() {
    auto* lower = new QHBoxLayout;
    lower->setSpacing(10);
    for (std::size_t slot = 2; slot < kKeyboards.size(); ++slot)
        lower->addWidget(makeKeyboard(slot), 0, Qt::AlignTop);
    lower->addStretch(1);

    auto* content = new QVBoxLayout;
    content->setSpacing(12);
    content->addWidget(makeKeyboard(1), 0, Qt::AlignLeft);
    content->addLayout(lower);
    QFrame* card = buildCard(kCardPadding, content);
    card->setObjectName(QStringLiteral("legacyKeyboardCard"));
    return card;
}

KeyboardGen* LegacyKeyScreen::makeKeyboard(std::size_t slot) {
    const KeyboardPlacement& placement = kKeyboards[slot];
    // No selection limit, no extra tables, no change callback: every click
    // goes to the controller, which keeps the combination rules.
    auto* keyboard = new KeyboardGen(controller_, tableOf(controller_, placement.table),
                                     placement.type, placement.height, placement.width);
    keyboard->setObjectName(QString::fromLatin1(placement.objectName));
    keyboards_[slot] = keyboard;
    return keyboard;
}

void LegacyKeyScreen::refresh() {
    const LegacyAssignment& legacy = controller_.legacyAssignment();
    keyDown_->showText(legacy.keyDownText->text());
    keyUp_->showText(legacy.keyUpText->text());
    if (hexSwitch_->isChecked() != legacy.hexMode()) {
        const QSignalBlocker quiet(hexSwitch_);
        hexSwitch_->setChecked(legacy.hexMode());
    }
    // After a language switch the controller holds new tables; the same
    // tables only repaint their marks.
    for (std::size_t slot = 0; slot < kKeyboards.size(); ++slot)
        keyboards_[slot]->setKeys(tableOf(controller_, kKeyboards[slot].table));
}

} // namespace pttkeys
