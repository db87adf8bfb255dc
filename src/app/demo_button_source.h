// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/timeline/simulated_button.h"

namespace pttkeys {

class EmulatedHidBackend;

// What the emulated multi-button device (the first one attached to
// `backend`) holds for a button, as its firmware keeps it: work mode, loop
// values and the two macros, each ending at its first empty slot. Nothing
// while no such device is attached and switched on. `backend` must outlive
// the function.
SimulatedButton::ConfigSource emulatedButtonSource(EmulatedHidBackend& backend);

} // namespace pttkeys
