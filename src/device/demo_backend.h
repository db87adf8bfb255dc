// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/emulated_hid_backend.h"

#include <QString>
#include <memory>

namespace pttkeys {

// The emulated device that `--demo` attaches: "legacy" gives an older
// one-assignment device, anything else the multi-button device.
std::unique_ptr<EmulatedHidBackend> makeDemoBackend(const QString& kind);

} // namespace pttkeys
