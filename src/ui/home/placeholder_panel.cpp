// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/placeholder_panel.h"

#include "controller/translate.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/blocks/language_follower.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/icon_font.h"

#include <QLabel>
#include <QVBoxLayout>

namespace pttkeys {

// Builds a fixed card with a large icon above a centred title, held in the middle by a stretch
// above and below. Nothing changes after construction but the title's text, which follows the
// window's language.
PlaceholderPanel::PlaceholderPanel(const QString& iconName, const char* titleKey, QWidget* parent)
    : QFrame(parent) {
    setProperty("role", "placeholder");
    setMinimumHeight(260);
    auto* icon = new QLabel(this);
    setAccessibleRole(icon, AccessibleRole::decorative);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(Icons::icon(iconName, MyStyles::border().darker(130)).pixmap(56, 56));
    auto* title = new QLabel(this);
    setAccessibleRole(title, AccessibleRole::heading);
    title->setAlignment(Qt::AlignCenter);
    title->setProperty("role", "placeholderText");

    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(icon);
    layout->addWidget(title);
    layout->addStretch(1);
    // The lambda keeps titleKey as a bare pointer, so the string must outlive the title, as a
    // literal does.
    followLanguage(title, [title, titleKey] { title->setText(translated(titleKey)); });
}

} // namespace pttkeys
