// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace pttkeys {

// Takes a widget off the screen for good when it may still be on the call
// stack (its own button was just clicked): hidden at once, its object names
// and those of its children cleared so lookups find only its successor, and
// deleted once control is back in the event loop. It keeps its parent, so
// it never outlives the screen it belonged to.
void retireWidget(QWidget* widget);

} // namespace pttkeys
