// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pttkeys {

// The looks of the Key Config panel's mode rows and loop boxes. The tab
// table sets it on the tab's page (see TabEntry).
QString keyModeStyleSheet();

} // namespace pttkeys
