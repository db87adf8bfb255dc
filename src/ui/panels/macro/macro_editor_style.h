// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pttkeys {

// The looks of the macro editor's rows, chips and forms, built from the
// theme's colours. The tab table sets it on the tab's page (see TabEntry).
QString macroEditorStyleSheet();

} // namespace pttkeys
