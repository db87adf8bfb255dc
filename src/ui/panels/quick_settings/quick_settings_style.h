// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pttkeys {

// The looks of the preset cards (names, descriptions, notes, the busy Apply
// button). The tab table sets it on the tab's page (see TabEntry).
QString quickSettingsStyleSheet();

} // namespace pttkeys
