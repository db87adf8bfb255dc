// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/decimal_text.h"

#include <limits>

namespace pttkeys {

std::optional<std::int64_t> parseDecimal(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype at = 0;
    bool negative = false;
    if (at < trimmed.size() && (trimmed[at] == u'-' || trimmed[at] == u'+')) {
        negative = trimmed[at] == u'-';
        ++at;
    }
    // Catches empty text and a lone sign.
    if (at == trimmed.size())
        return std::nullopt;
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max();
    std::int64_t magnitude = 0;
    for (; at < trimmed.size(); ++at) {
        const char16_t unit = trimmed[at].unicode();
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        const int digit = unit - u'0';
        // Tests before multiplying, so nothing overflows. With magnitude 922337203685477580, a
        // digit 7 gives exactly kLimit, while 8 lowers the bound to 922337203685477579 and
        // saturates. Once saturated, further digits leave it at kLimit.
        magnitude = magnitude > (kLimit - digit) / 10 ? kLimit : magnitude * 10 + digit;
    }
    // The lowest result is -kLimit, so the negation cannot overflow.
    return negative ? -magnitude : magnitude;
}

} // namespace pttkeys
