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

static_assert(kTabCount == 6, "TabbedBody keeps one page per tab");

TabbedBody::TabbedBody(HomeController& controller, ScreenCapture& capture, QWidget* parent)
    : QWidget(parent), controller_(controller), capture_(capture),
      panels_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("tabbedBody"));

    auto* selectorRow = new QWidget(this);
    selectorRow->setObjectName(QStringLiteral("keySelectorRow"));
    auto* selectorLayout = new QHBoxLayout(selectorRow);
    selectorLayout->setContentsMargins(16, 8, 16, 8);
    selectorLayout->setSpacing(12);
    selectorLayout->addWidget(new KeySelector(controller, selectorRow), 1);
    selectorLayout->addWidget(new ConnectionBadge(controller, selectorRow), 0, Qt::AlignVCenter);

    // Made before the panels, so Tab reaches the tab row before the shown
    // panel, in reading order (a panel built later joins the focus chain
    // after everything made here).
    auto* tabRow = new TabRow(controller, this);

    // One empty scrolled page per tab; its panel comes when the tab is
    // first shown.
    panels_->setObjectName(QStringLiteral("panelArea"));
    for (const TabEntry& entry : tabTable()) {
        const int index = static_cast<int>(entry.tab);
        auto* scroll = new QScrollArea(panels_);
        scroll->setObjectName(QStringLiteral("panelScroll_%1").arg(index));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setFocusPolicy(Qt::NoFocus);
        // The bar keeps its room whether the panel needs it or not: coming
        // and going as a panel grows (a note, a card built after the first
        // frame, a toast taking a strip of the window), it would move every
        // control beside it, even from under a pointer in mid-click.
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        panels_->addWidget(scroll);
        pages_[static_cast<std::size_t>(index)] = scroll;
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
    // The controller has already sent the new tab's reads when it asks the
    // screen to follow: the device answers while the panel is built and
    // laid out.
    if (isVisible())
        showSelectedPanel();
}

void TabbedBody::showEvent(QShowEvent* event) {
    showSelectedPanel();
    QWidget::showEvent(event);
}

void TabbedBody::showSelectedPanel() {
    const int selected = controller_.selectedTab();
    if (selected < 0 || selected >= panels_->count())
        return;
    if (!built_[static_cast<std::size_t>(selected)])
        built_[static_cast<std::size_t>(selected)] = buildPanel(selected);
    panels_->setCurrentIndex(selected);
}

QWidget* TabbedBody::buildPanel(int index) {
    const TabEntry& entry = tabTable()[static_cast<std::size_t>(index)];
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("bodyContent"));
    if (entry.styleSheet)
        page->setStyleSheet(entry.styleSheet());
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(16, 16, 16, 16);
    // The page joins the window before the panel goes in: the panel's
    // widgets then take the window's style once, not once in a page of
    // their own and again when that page moves into the window.
    pages_[static_cast<std::size_t>(index)]->setWidget(page);
    // A comfortable reading width, centred on a wide window.
    QWidget* panel = createTabPanel(entry, controller_, capture_);
    panel->setMaximumWidth(HomeView::kMaxContentWidth);
    auto* centred = new QHBoxLayout;
    centred->addStretch(0);
    centred->addWidget(panel, 1);
    centred->addStretch(0);
    pageLayout->addLayout(centred);
    pageLayout->addStretch(1);
    return page;
}

QWidget* TabbedBody::panel(int index) const {
    if (index < 0 || index >= kTabCount)
        return nullptr;
    return built_[static_cast<std::size_t>(index)];
}

} // namespace pttkeys
