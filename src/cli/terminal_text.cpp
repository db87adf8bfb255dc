// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_text.h"

#include "controller/profile/profile_limits.h"

namespace pttkeys::cli {

QString terminalText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Doubling keeps the output unambiguous: an ESC character becomes \x1b, while those four
        // characters typed out become \\x1b. The padding to two digits turns a BEL into \x07.
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (ProfileLimits::isControl(c.unicode()))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace pttkeys::cli
