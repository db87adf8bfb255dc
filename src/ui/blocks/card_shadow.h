// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QFrame;

namespace pttkeys {

// Gives `card` a soft shadow, painted on the card's parent just before the
// parent's children are drawn: a few translucent rounded rectangles, not a
// blur. A blurred graphics effect re-renders and blurs the whole card
// whenever anything inside it changes, which made a tab change and every
// value read from the device a long repaint; this draws a few pieces of one
// small image. The shadow follows the card to whatever parent a layout
// gives it.
void addCardShadow(QFrame* card);

} // namespace pttkeys
