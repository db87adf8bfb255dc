#pragma once

class QWidget;

namespace pttkeys {

class HomeController;

// The one place where the screen learns which widget fills which area.
// Each function builds its panel once; the panel is given the controller and
// refreshes itself on the controller's update signal.

// The panel of tab `index` (0 "Quick Settings" ... 5 "Device").
QWidget* createTabPanel(int index, HomeController& controller);

// The body of the legacy layout (product types 1 and 5).
QWidget* createLegacyBody(HomeController& controller);

} // namespace pttkeys
