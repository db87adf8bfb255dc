#include "ui/home/panel_registry.h"

#include "ui/home/connection_badge.h"
#include "ui/home/placeholder_panel.h"
#include "ui/home/tab_row.h"

#include <QHBoxLayout>
#include <QString>
#include <QVBoxLayout>

namespace pttkeys {

QWidget* createTabPanel(int index, HomeController& controller) {
    // Register a finished panel here, e.g.
    //   case 1: return new KeyModeConfigPanel(controller);
    static const char* const icons[TabRow::kTabCount] = {"flash",     "tune",    "script",
                                                         "lightbulb", "palette", "settings"};
    switch (index) {
    default:
        static_cast<void>(controller);
        return new PlaceholderPanel(QString::fromLatin1(icons[index]), TabRow::labelKeys()[index]);
    }
}

QWidget* createLegacyBody(HomeController& controller) {
    // The legacy key screen registers here once it exists; until then its
    // place shows the connection badge above a placeholder.
    auto* body = new QWidget;
    auto* badgeRow = new QHBoxLayout;
    badgeRow->addStretch(1);
    badgeRow->addWidget(new ConnectionBadge(controller, body));
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(12);
    layout->addLayout(badgeRow);
    layout->addWidget(new PlaceholderPanel(QStringLiteral("keyboard"), "Key Settings", body));
    layout->addStretch(1);
    return body;
}

} // namespace pttkeys
