// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace pttkeys::cli {

// The shells completionScript() writes for.
const QStringList& completionShells();

// The completion script for `shell`, written from the program's own tables
// of commands, options and settings (`pttkeys-cli --completion bash`); empty
// for a shell it has none for.
QString completionScript(const QString& shell);

} // namespace pttkeys::cli
