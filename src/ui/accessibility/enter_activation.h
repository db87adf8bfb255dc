// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pttkeys {

// Lets Enter act on the focused button, switch, tab or key the way Space
// does. Qt's push buttons only answer Enter inside dialogs, and its other
// buttons not at all. Installed once for the whole application.
void letEnterActivateButtons();

} // namespace pttkeys
