// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/home/panel_registry.h"

#include "ui/legacy/legacy_key_screen.h"

namespace pttkeys {

// No parent is passed on, so the caller has to place the widget.
QWidget* createLegacyBody(HomeController& controller) {
    return new LegacyKeyScreen(controller);
}

} // namespace pttkeys
