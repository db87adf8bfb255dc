// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pttkeys {

// The style sheet of the two lighting views (captions, colour texts, the
// grey note, sliders, the effect drop-down, the row upload buttons), built
// from the theme's colours. The tab table sets it on the tabs' pages (see
// TabEntry).
QString lightingViewStyle();

} // namespace pttkeys
