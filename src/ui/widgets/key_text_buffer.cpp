// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/key_text_buffer.h"

namespace pttkeys {

// Follows typed keys in a string with an optional cursor, where no cursor stands for the end. type
// limits the cursor to the text before it inserts or deletes, and insertAt leaves the cursor just
// behind the new piece.
void KeyTextBuffer::insertAt(qsizetype position, const QString& piece) {
    text_.insert(position, piece);
    cursor_ = position + piece.size();
}

bool KeyTextBuffer::type(const KeyboardEntity& key) {
    const qsizetype position = qBound<qsizetype>(0, cursor_.value_or(text_.size()), text_.size());
    if (key.isCharacterKey()) {
        insertAt(position, key.title);
        return true;
    }
    if (key.name == QLatin1String("BackSpace")) {
        if (text_.isEmpty() || position == 0)
            return false;
        text_.remove(position - 1, 1);
        cursor_ = position - 1;
    } else if (key.name == QLatin1String("Return")) {
        text_.append(QLatin1Char('\n'));
        // The line break went to the end, wherever the cursor was, so the cursor moves there too.
        cursor_.reset();
    } else if (key.name == QLatin1String("Space")) {
        insertAt(position, key.title);
    }
    return true;
}

} // namespace pttkeys
