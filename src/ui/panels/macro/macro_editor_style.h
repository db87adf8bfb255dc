// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pttkeys {

// The looks of the macro editor's rows, chips and forms, built from the
// theme's colours; set once on the editor view.
QString macroEditorStyleSheet();

} // namespace pttkeys
