// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QString>

namespace pttkeys {

// Diagnostic lines of device traffic ("0x01: BB read", "connect: ...");
// switch with QT_LOGGING_RULES="pttkeys.device=false".
Q_DECLARE_LOGGING_CATEGORY(lcDevice)

void logLine(const QString& line);

} // namespace pttkeys
