// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/warning_heading.h"

#include "ui/accessibility/accessible_role.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/icon_font.h"

#include <QHBoxLayout>
#include <QLabel>

namespace pttkeys {

// Builds a row of icon and title and returns it uninstalled: the two labels belong to `owner`, but
// the layout has no parent until the caller adds it to a layout of its own.
QHBoxLayout* buildWarningHeading(QWidget* owner, const QString& title) {
    auto* icon = new QLabel(owner);
    setAccessibleRole(icon, AccessibleRole::decorative);
    icon->setPixmap(Icons::icon(QStringLiteral("alert"), MyStyles::failure()).pixmap(28, 28));
    auto* text = new QLabel(title, owner);
    setAccessibleRole(text, AccessibleRole::heading);
    text->setProperty("role", "sectionTitle");
    auto* heading = new QHBoxLayout;
    heading->setSpacing(10);
    heading->addWidget(icon);
    // The stretch gives the title all the spare width, so the icon stays next to it at the reading
    // start.
    heading->addWidget(text, 1);
    return heading;
}

} // namespace pttkeys
