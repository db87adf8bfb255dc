// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/legacy/legacy_key_screen.h"

#include "controller/features/legacy_assignment.h"
#include "controller/home_controller.h"
#include "ui/blocks/panel_blocks.h"
#include "ui/blocks/refresh_when_shown.h"
#include "ui/legacy/legacy_button_tabs.h"
#include "ui/legacy/legacy_text_field.h"
#include "ui/legacy/toggle_switch.h"
#include "ui/legacy/work_mode_card.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/keyboard_gen.h"
#include "ui/widgets/virtual_keyboard.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace pttkeys {

namespace {

// The five keyboards with their arrangements and sizes, in the order of
// LegacyKeyScreen::keyboards().
struct KeyboardPlacement {
    // Picks the controller's key lists through tableOf, both when the keyboard is made and at each
    // refresh.
    TypeLayout table;
    VirtualKeyboardType type;
    double height;
    double width;
    const char* objectName;
};

// The build methods and fitToWidth address these rows by number: 0 mouse, 1 media, 2 main, 3
// navigation, 4 keypad. Reordering them would put keyboards in the wrong cards. The widths 540,
// 140 and 140 and the media row's 36 by 760 are repeated in the constants below and must change
// together with them.
constexpr std::array<KeyboardPlacement, 5> kKeyboards = {{
    {TypeLayout::mouse, VirtualKeyboardType::mouse, 34, 204, "mouseKeyboard"},
    {TypeLayout::computer, VirtualKeyboardType::computer, 36, 760, "mediaKeyboard"},
    {TypeLayout::alphabet, VirtualKeyboardType::alphabet, 220, 540, "mainKeyboard"},
    {TypeLayout::navigation, VirtualKeyboardType::navigation, 220, 140, "navigationKeyboard"},
    {TypeLayout::numeric, VirtualKeyboardType::numeric, 220, 140, "numericKeyboard"},
}};

constexpr int kScreenMargin = 20;
constexpr int kRightColumnWidth = 220;
constexpr int kCardFrame = 1;
constexpr int kCardPadding = 16;
// Smaller than the other cards' padding because the right column is narrow: 16 on either side
// would leave 220 - 32 = 188 px for a mouse keyboard 204 px wide.
constexpr int kMouseCardPadding = 8;
constexpr int kKeyboardSpacing = 10;
// The main keyboard with the navigation block and the keypad beside it.
constexpr int kKeyboardRowWidth = 540 + kKeyboardSpacing + 140 + kKeyboardSpacing + 140;
constexpr int kMediaKeyboardWidth = 760;
constexpr int kMediaKeyboardHeight = 36;

// Returns a reference to the controller's own lists, not a copy. The alphabet case leaves the
// switch for the last return, which also gives every path a result.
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

// The focus rules draw a 2px border in place of 1px and take 1px off the padding, so a focused
// button keeps its size: 1 + 7 = 2 + 6 vertically and 1 + 20 = 2 + 19 horizontally for a tab.
QString localStyleSheet() {
    // %1 accent, %2 accent light, %3 text, %4 muted text, %5 failure.
    static const char* const sheet = R"(
QPushButton[role="legacyTab"] { background: white; color: %3; border: 1px solid #CFD5DD;
    border-radius: 8px; padding: 7px 20px; font-size: 10pt; }
QPushButton[role="legacyTab"]:hover { border-color: %1; }
QPushButton[role="legacyTab"]:checked { background: %1; color: white; border-color: %1;
    font-weight: bold; }
QPushButton[role="legacyTab"]:focus { border: 2px solid #0D47A1; padding: 6px 19px; }
QRadioButton[role="workModeOption"] { background: white; color: %3; border: 1px solid #D5DAE1;
    border-radius: 8px; padding: 7px 10px; }
QRadioButton[role="workModeOption"]:hover { border-color: %1; }
QRadioButton[role="workModeOption"]:checked { background: %2; border-color: %1; }
QRadioButton[role="workModeOption"]:focus { border: 2px solid #0D47A1; padding: 6px 9px; }
QLabel[role="legacyFieldLabel"] { color: %3; font-weight: bold; }
QLabel[role="legacyCounter"] { color: %4; font-size: 8pt; }
QLabel[role="legacyCounter"][over="true"] { color: %5; font-weight: bold; }
QLabel#hexLabel { color: %3; font-weight: bold; }
)";
    // All five colours go into one arg call, in the order of the numbered places in the sheet.
    return QString::fromLatin1(sheet).arg(MyStyles::accent().name(), MyStyles::accentLight().name(),
                                          MyStyles::text().name(), MyStyles::mutedText().name(),
                                          MyStyles::failure().name());
}

} // namespace

// Builds the cards, then connects the controller, then fills the widgets. The keyboards start at
// the sizes in kKeyboards; the constructor does not call fitToWidth, so wrapping waits for a
// caller that knows the width.
LegacyKeyScreen::LegacyKeyScreen(HomeController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("legacyKeyScreen"));
    // Set on the screen itself so that the rules reach the widgets below it, which they select by
    // role property or object name.
    setStyleSheet(localStyleSheet());

    tabs_ = new LegacyButtonTabs(controller_, this);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(16);
    middle->addWidget(buildTextCard(), 1);
    // The text card takes the spare width, while this column stays at the top at its own height.
    middle->addWidget(buildRightColumn(), 0, Qt::AlignTop);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kScreenMargin, kScreenMargin, kScreenMargin, kScreenMargin);
    column->setSpacing(16);
    column->addWidget(tabs_);
    column->addLayout(middle);
    column->addWidget(buildKeyboardCard());
    column->addStretch(1);

    auto* refresher = new RefreshWhenShown(this, [this] { refresh(); });
    connect(&controller_, &HomeController::updated, refresher, &RefreshWhenShown::request);
    connect(&controller_.legacyAssignment(), &Feature::changed, refresher,
            &RefreshWhenShown::request);
    // A key click empties the Key Down text right away, not only at the
    // next update.
    for (TextFieldModel* model :
         {controller_.legacyAssignment().keyDownText, controller_.legacyAssignment().keyUpText})
        if (model)
            connect(model, &TextFieldModel::textChanged, this, &LegacyKeyScreen::refresh);
    // Must come after the build methods: refresh uses both text fields, the Hex switch and all
    // five keyboards without checking that they exist.
    refresh();
}

// What is typed goes to the controller through the two callbacks, and refresh brings the
// controller's text back into the fields. The widgets are made without a parent and get one when
// their layout is installed on the card.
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
    // A switch flipped by the person goes straight to the controller; refresh blocks this signal
    // when it sets the switch itself.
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

// Makes the work mode card and keyboard slot 0. The caller must put the returned column in a
// layout, since it has no parent yet.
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

// Makes the remaining slots, 1 to 4. The main keyboard and the side pair are the two items of
// keyboardFlow_, so changing that layout's direction moves the pair as one block.
QWidget* LegacyKeyScreen::buildKeyboardCard() {
    // The navigation block and the keypad stay side by side; on a narrow
    // window they move below the main keyboard instead of the screen
    // scrolling sideways.
    auto* side = new QHBoxLayout;
    side->setSpacing(kKeyboardSpacing);
    side->addWidget(makeKeyboard(3), 0, Qt::AlignTop);
    side->addWidget(makeKeyboard(4), 0, Qt::AlignTop);
    // Takes up the spare width, so the two blocks stay next to each other at the left.
    side->addStretch(1);
    // A plain QBoxLayout kept as a member, because fitToWidth turns it between row and column in
    // place without rebuilding the keyboards.
    keyboardFlow_ = new QBoxLayout(QBoxLayout::LeftToRight);
    keyboardFlow_->setSpacing(kKeyboardSpacing);
    keyboardFlow_->addWidget(makeKeyboard(2), 0, Qt::AlignTop | Qt::AlignLeft);
    keyboardFlow_->addLayout(side, 1);

    auto* content = new QVBoxLayout;
    content->setSpacing(12);
    content->addWidget(makeKeyboard(1), 0, Qt::AlignLeft);
    content->addLayout(keyboardFlow_);
    QFrame* card = buildCard(kCardPadding, content);
    card->setObjectName(QStringLiteral("legacyKeyboardCard"));
    // A keyboard picture never mirrors: the keypad stays on the right of the
    // main keyboard in a right-to-left window too.
    card->setLayoutDirection(Qt::LeftToRight);
    return card;
}

// Margins, padding and frame take 40 + 32 + 2 = 74 px, and the three blocks with their gaps need
// 840. A width of 914 therefore leaves exactly 840 and keeps them side by side, while 913 wraps.
// Width beyond the screen's maximum is not counted, as the screen cannot grow into it.
void LegacyKeyScreen::fitToWidth(int width) {
    // The card's 1-px frame on either side takes its share too.
    const int room =
        std::min(width, maximumWidth()) - 2 * kScreenMargin - 2 * kCardPadding - 2 * kCardFrame;
    const bool wrap = room < kKeyboardRowWidth;
    keyboardFlow_->setDirection(wrap ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    keyboardFlow_->setSpacing(wrap ? 12 : kKeyboardSpacing);
    // The media keys share a narrower row rather than stick out of it.
    const int mediaWidth = std::clamp(room, kKeyboardRowWidth / 2, kMediaKeyboardWidth);
    keyboards_[1]->keyboard()->setKeyboardSize(kMediaKeyboardHeight, mediaWidth);
    // Tells the layouts that the size hint may have changed, so they place the resized keyboard
    // anew.
    keyboards_[1]->updateGeometry();
}

// Call it once per slot: a second call would replace the pointer in keyboards_, and refresh would
// no longer reach the first widget. The keyboard has no parent until the caller adds it to a
// layout or card.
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

// Read from the layout itself, so there is no separate flag to keep in step with fitToWidth.
bool LegacyKeyScreen::keyboardsWrapped() const {
    return keyboardFlow_->direction() == QBoxLayout::TopToBottom;
}

// Copies the controller's state into the widgets and keeps none of its own, so it can run again at
// any time after construction. A text change calls it directly; the controller's other signals go
// through the refresher.
void LegacyKeyScreen::refresh() {
    const LegacyAssignment& legacy = controller_.legacyAssignment();
    keyDown_->showText(legacy.keyDownText->text());
    keyUp_->showText(legacy.keyUpText->text());
    // Picked keys go down on press and up on release.
    const QString picked = legacy.pickedKeysLabel();
    keyDown_->showPickedKeys(picked);
    keyUp_->showPickedKeys(picked);
    if (hexSwitch_->isChecked() != legacy.hexMode()) {
        // Without the blocker, setting the switch would emit toggled and send the controller's own
        // mode back to setHexMode as if the person had chosen it.
        const QSignalBlocker quiet(hexSwitch_);
        hexSwitch_->setChecked(legacy.hexMode());
    }
    // After a language switch the controller holds new tables; the same
    // tables only repaint their marks.
    for (std::size_t slot = 0; slot < kKeyboards.size(); ++slot)
        keyboards_[slot]->setKeys(tableOf(controller_, kKeyboards[slot].table));
}

} // namespace pttkeys
