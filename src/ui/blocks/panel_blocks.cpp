// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/panel_blocks.h"

#include "controller/translate.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/blocks/card_shadow.h"
#include "ui/blocks/language_follower.h"
#include "ui/blocks/num_field.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/icon_font.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <utility>

namespace pttkeys {

namespace {
// The translation key of a button's accessible name when it differs from
// its label.
constexpr char kAccessibleNameKey[] = "accessibleNameKey";
} // namespace

QFrame* buildCard(int padding, QLayout* content) {
    auto* card = new QFrame;
    // A group named by the heading inside it.
    setAccessibleRole(card, AccessibleRole::grouping);
    card->setProperty("role", "card");
    // Replaces whatever margins the layout had, so the padding of a card is decided here alone.
    content->setContentsMargins(padding, padding, padding, padding);
    // The card takes ownership of the layout, and the widgets in it become the card's children.
    card->setLayout(content);

    // The card has no parent at this point, so only the watcher is set up now; the shadow painter
    // is installed once a layout gives the card its parent.
    addCardShadow(card);
    return card;
}

QFrame* buildCard(int padding, QWidget* content) {
    // Needs no margins of its own: the overload called below sets them.
    auto* layout = new QVBoxLayout;
    layout->addWidget(content);
    return buildCard(padding, layout);
}

QWidget* buildSection(const QString& iconName, const char* titleKey) {
    auto* section = new QWidget;
    // One heading node, named by its title; the icon only decorates.
    setAccessibleRole(section, AccessibleRole::heading);
    auto* iconBox = new QLabel(section);
    setAccessibleRole(iconBox, AccessibleRole::decorative);
    iconBox->setProperty("role", "sectionIcon");
    iconBox->setFixedSize(32, 32);
    iconBox->setAlignment(Qt::AlignCenter);
    iconBox->setPixmap(Icons::icon(iconName, MyStyles::accent()).pixmap(20, 20));
    auto* title = new QLabel(section);
    title->setProperty("role", "sectionTitle");

    auto* layout = new QHBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(10);
    layout->addWidget(iconBox);
    // The stretch factor gives the title all the width the fixed-size icon box leaves.
    layout->addWidget(title, 1);
    // Tied to the title, so the follower ends with the label its function writes to. The key is
    // kept as a pointer and has to stay valid as long.
    followLanguage(title, [title, titleKey] { title->setText(translated(titleKey)); });
    return section;
}

QPushButton* buildButton(const char* labelKey, const QString& iconName,
                         std::function<void()> action) {
    auto* button = new QPushButton;
    button->setProperty("role", "primary");
    button->setIcon(Icons::icon(iconName, Qt::white));
    button->setCursor(Qt::PointingHandCursor);
    followLanguage(button, [button, labelKey] {
        button->setText(translated(labelKey));
        // Looked up at each run instead of captured, so a name key set later by
        // setButtonAccessibleName survives a language switch. Without one, the label's key names
        // the button.
        const QByteArray nameKey = button->property(kAccessibleNameKey).toByteArray();
        button->setAccessibleName(translated(nameKey.isEmpty() ? labelKey : nameKey.constData()));
    });
    // Tested before the move below, which would leave the function empty. A button built without
    // an action has no click connection, so enabling it later does not make it do anything.
    button->setEnabled(static_cast<bool>(action));
    if (action)
        QObject::connect(button, &QPushButton::clicked, button, std::move(action));
    return button;
}

void setButtonAccessibleName(QPushButton* button, const char* nameKey) {
    // Stored for the language follower of buildButton, which reads it at the next switch; the line
    // after it applies the name now. The QByteArray holds its own copy of the key.
    button->setProperty(kAccessibleNameKey, QByteArray(nameKey));
    button->setAccessibleName(translated(nameKey));
}

NumField* buildNumField(const char* labelKey, std::function<void(double)> onChanged,
                        double initialValue) {
    return new NumField(labelKey, std::move(onChanged), initialValue);
}

QString hexString(long long value) {
    // Pads on the left to two digits and cuts nothing off: 4096 gives "1000".
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

} // namespace pttkeys
