// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/tabbed_body.h"

#include "controller/home_controller.h"
#include "ui/home/connection_badge.h"
#include "ui/home/home_view.h"
#include "ui/home/key_selector.h"
#include "ui/home/tab_row.h"
#include "ui/home/tabs.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace pttkeys {

TabbedBody::TabbedBody(HomeController& controller, ScreenCapture& capture, QWidget* parent)
    : QWidget(parent), controller_(controller), panels_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("tabbedBody"));

    auto* selectorRow = new QWidget(this);
    selectorRow->setObjectName(QStringLiteral("keySelectorRow"));
    auto* selectorLayout = new QHBoxLayout(selectorRow);
    selectorLayout->setContentsMargins(16, 8, 16, 8);
    selectorLayout->setSpacing(12);
    selectorLayout->addWidget(new KeySelector(controller, selectorRow), 1);
    selectorLayout->addWidget(new ConnectionBadge(controller, selectorRow), 0, Qt::AlignVCenter);

    // Made before the panels, so Tab reaches the tab row before the shown
    // panel, in reading order.
    auto* tabRow = new TabRow(controller, this);

    panels_->setObjectName(QStringLiteral("panelArea"));
    for (const TabEntry& entry : tabTable()) {
        const int index = static_cast<int>(entry.tab);
        auto* scroll = new QScrollArea(panels_);
        scroll->setObjectName(QStringLiteral("panelScroll_%1").arg(index));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setFocusPolicy(Qt::NoFocus);
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("bodyContent"));
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(16, 16, 16, 16);
        // A comfortable reading width, centred on a wide window.
        QWidget* panel = createTabPanel(entry, controller, capture);
        panel->setMaximumWidth(HomeView::kMaxContentWidth);
        auto* centred = new QHBoxLayout;
        centred->addStretch(0);
        centred->addWidget(panel, 1);
        centred->addStretch(0);
        pageLayout->addLayout(centred);
        pageLayout->addStretch(1);
        scroll->setWidget(page);
        panels_->addWidget(scroll);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(selectorRow);
    layout->addWidget(tabRow);
    layout->addWidget(panels_, 1);

    connect(&controller_, &HomeController::updated, this, &TabbedBody::refresh);
    refresh();
}

void TabbedBody::refresh() {
    const int selected = controller_.selectedTab();
    if (selected >= 0 && selected < panels_->count())
        panels_->setCurrentIndex(selected);
}

QWidget* TabbedBody::panel(int index) const {
    auto* scroll = qobject_cast<QScrollArea*>(panels_->widget(index));
    return scroll ? scroll->widget() : nullptr;
}

} // namespace pttkeys
