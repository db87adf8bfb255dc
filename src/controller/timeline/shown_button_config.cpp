// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/timeline/shown_button_config.h"

#include "controller/device_link.h"
#include "controller/features/key_mode_config.h"
#include "controller/features/macro_config.h"

namespace pttkeys {

namespace {
// Builds a button's playable configuration from two features, one holding its mode and the other
// its macros, and starts reads for the half that is unknown. A mode counts as known once the
// device reported it or the person edited it, so an edit alone is enough here.
bool modeKnown(const KeyModeConfig& modes, int button) {
    return modes.deviceMode(button).has_value() || modes.hasEdits(button);
}
} // namespace

std::optional<ButtonConfig> shownButtonConfig(const KeyModeConfig& modes, const MacroConfig& macros,
                                              int button) {
    const MacroConfig::Lists* lists = macros.shownLists(button);
    if (!lists || !modeKnown(modes, button))
        return std::nullopt;
    const KeyModeConfig::Values values = modes.shownFor(button);
    // Filled by position, so the order must stay that of ButtonConfig's fields.
    return ButtonConfig{values.mode, values.interval, values.count, lists->press, lists->release};
}

void readUnknownButtonConfig(KeyModeConfig& modes, MacroConfig& macros, int button) {
    if (!modeKnown(modes, button))
        startDetached(modes.readKeyMode(button));
    // Checked apart from the mode, so a button with a known mode still gets its macro read.
    if (!macros.shownLists(button) && !macros.isReading(button))
        startDetached(macros.readMacroData(button));
}

} // namespace pttkeys
