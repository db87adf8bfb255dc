// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/emulated_hid_backend.h"

#include <QString>
#include <memory>

namespace pttkeys {

// The emulated device that `--demo` attaches: "legacy" gives an older
// one-assignment device, anything else the multi-button device.
//
// With a `statePath` the device remembers, as a real one does while the tool
// is closed: it starts from the state saved there (or from its factory state
// when there is none, or when `reset` asks for it) and saves its state after
// every output report it takes. `warning` says why a saved state was not
// used or cannot be kept; empty when all is well.
std::unique_ptr<EmulatedHidBackend> makeDemoBackend(const QString& kind,
                                                    const QString& statePath = {},
                                                    bool reset = false, QString* warning = nullptr);

} // namespace pttkeys
