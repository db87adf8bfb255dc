// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace pttkeys {

// Reads what a person typed into a number field: optional surrounding
// spaces, an optional sign and decimal digits. Anything else (empty text,
// letters, a decimal point) is not a number. Numbers too large for 64 bits
// saturate, so a long run of nines is still "very large" and gets clamped
// like any other large value.
std::optional<std::int64_t> parseDecimal(const QString& text);

} // namespace pttkeys
