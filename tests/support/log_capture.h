// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace pttkeys::test {

// Collects every message logged while it exists (the device log lines among
// them) so a test can look for them.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const;
    bool contains(const QString& fragment) const;
    bool anyStartsWith(const QString& prefix) const;
};

} // namespace pttkeys::test
