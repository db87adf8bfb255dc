// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/number_note.h"

#include "controller/decimal_text.h"
#include "controller/translate.h"
#include "ui/theme/my_styles.h"

namespace pttkeys {

// Finds out why a field changed a typed number by parsing both texts and comparing the results,
// then shows the reason or hides the label. The label starts hidden, and explain sets text,
// accessible name and visibility together.
NumberNote::NumberNote(QWidget* parent) : ReservedLineLabel(parent) {
    setObjectName(QStringLiteral("numberNote"));
    setProperty("role", "numberNote");
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, MyStyles::failure());
    setPalette(colours);
    hide();
}

QString NumberNote::noteFor(const QString& typed, const QString& shown) {
    const std::optional<std::int64_t> number = parseDecimal(typed);
    const std::optional<std::int64_t> result = parseDecimal(shown);
    // Without a readable number in the field there is no limit to name, so the note stays empty.
    if (!result)
        return {};
    if (!number)
        return translated("Not a number: set to %1").arg(*result);
    // The field went lower than what was typed, so the shown number is its upper limit: 70000
    // typed and 65535 shown gives "Largest is 65535".
    if (*number > *result)
        return translated("Largest is %1").arg(*result);
    if (*number < *result)
        return translated("Smallest is %1").arg(*result);
    return {};
}

void NumberNote::explain(const QString& typed, const QString& shown) {
    const QString note = noteFor(typed, shown);
    setText(note);
    setAccessibleName(note);
    setVisible(!note.isEmpty());
}

} // namespace pttkeys
