// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;

namespace pttkeys {

// Lets assistive technology choose an entry of `box` with its list closed.
// A screen reader or an automation client picks an entry through the
// accessibility bus by selecting it in the box's list; Qt itself takes a
// choice only from a click or a key in the open list, so such a selection
// would change nothing. While the list is closed, a selection made in it
// becomes the box's current entry (and so raises currentIndexChanged).
void acceptAccessibleChoices(QComboBox* box);

} // namespace pttkeys
