// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/hid_backend.h"

#include <QTextStream>

namespace pttkeys {

// `pttkeys --doctor`: finds the device as a scan does, tries to open it and
// prints what stands in the way, with the fix when it is a permission. The
// result is the exit status: 0 when the device opens, 1 otherwise.
int runDoctor(HidBackend& backend, QTextStream& out);

// Whether the arguments ask for the doctor; looked at before any window
// system is touched, so the doctor runs in a plain terminal too.
bool wantsDoctor(int argc, char** argv);

} // namespace pttkeys
