// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/timeline/button_config.h"

#include <optional>

namespace pttkeys {

class KeyModeConfig;
class MacroConfig;

// A button's configuration as the screen shows it, unsaved edits included:
// nothing while its work mode or its macros are not known (never read).
std::optional<ButtonConfig> shownButtonConfig(const KeyModeConfig& modes, const MacroConfig& macros,
                                              int button);

// Queues the reads of what is not known of `button` (its work mode, its
// macros); nothing when all is known or a macro read already runs.
void readUnknownButtonConfig(KeyModeConfig& modes, MacroConfig& macros, int button);

} // namespace pttkeys
