// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pttkeys::cli {

// The English text of one of the window's translation keys, whatever the
// language the window was last left in: the command line speaks English. A
// key the English table lacks comes back as itself.
QString englishText(const char* key);

} // namespace pttkeys::cli
