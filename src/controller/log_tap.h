// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pttkeys {

// Sees every diagnostic line logLine() writes, whatever the logging rules
// let through, so the device log can show them next to the frames.
class LogTap {
public:
    virtual ~LogTap() = default;
    virtual void lineLogged(const QString& line) = 0;
};

// Taps are called on the UI thread in the order attached; a tap detaches
// itself before it goes away.
void attachLogTap(LogTap* tap);
void detachLogTap(LogTap* tap);

} // namespace pttkeys
