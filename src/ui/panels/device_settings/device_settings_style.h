// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pttkeys {

// The looks of the Device panel (address, power slider and bubble, notes,
// the restart button). The tab table sets it on the tab's page (see
// TabEntry).
QString deviceSettingsStyleSheet();

} // namespace pttkeys
