// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace pttkeys {

class HomeController;

// The body of the legacy layout (product types 1 and 5). The tabbed
// layout's panels come from the tab table (tabs.h).
QWidget* createLegacyBody(HomeController& controller);

} // namespace pttkeys
