// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/theme/my_theme.h"

#include "ui/theme/my_fonts.h"
#include "ui/theme/my_styles.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace pttkeys {

void MyTheme::apply(QApplication& application) {
    // Fusion draws the same on every platform, so the style sheet's look
    // does not depend on the desktop the tool runs on.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        application.setStyle(fusion);

    QPalette palette = application.palette();
    palette.setColor(QPalette::Window, MyStyles::background());
    palette.setColor(QPalette::WindowText, MyStyles::text());
    palette.setColor(QPalette::Base, MyStyles::surface());
    palette.setColor(QPalette::AlternateBase, MyStyles::background());
    palette.setColor(QPalette::Text, MyStyles::text());
    palette.setColor(QPalette::Button, MyStyles::surface());
    palette.setColor(QPalette::ButtonText, MyStyles::text());
    palette.setColor(QPalette::Highlight, MyStyles::primary());
    palette.setColor(QPalette::HighlightedText, MyStyles::onPrimary());
    palette.setColor(QPalette::ToolTipBase, MyStyles::text());
    palette.setColor(QPalette::ToolTipText, MyStyles::onPrimary());
    application.setPalette(palette);

    application.setFont(MyFonts::font(10));
    application.setStyleSheet(MyStyles::styleSheet());
}

} // namespace pttkeys
