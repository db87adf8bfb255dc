// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/blocks/reserved_line_label.h"

namespace pttkeys {

// The short line under a number field that says why the field now shows
// another number than the one typed: "Largest is 65535", "Smallest is 1",
// "Not a number: set to 0". Fields clamp what they are given; this makes the
// clamp visible instead of silent. Its line stays kept while it is hidden,
// so the note coming and going moves nothing around it.
class NumberNote : public ReservedLineLabel {
    Q_OBJECT
public:
    explicit NumberNote(QWidget* parent = nullptr);

    // Compares what was typed with what the field shows once editing ended;
    // shows the reason when they differ as numbers, hides itself otherwise.
    void explain(const QString& typed, const QString& shown);

    // The note for a typed text and the number it became; empty when the
    // text already meant that number.
    static QString noteFor(const QString& typed, const QString& shown);
};

} // namespace pttkeys
