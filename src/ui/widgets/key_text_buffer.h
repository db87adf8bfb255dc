// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keys/keyboard_entity.h"

#include <QString>
#include <optional>

namespace pttkeys {

// The text an on-screen keyboard would have typed. Nothing shows it; it only
// decides whether a BackSpace press is worth reporting (there must be a
// character before the cursor to delete).
class KeyTextBuffer {
public:
    // Types one key into the buffer. Returns false when the press is to be
    // ignored completely (BackSpace with nothing before the cursor).
    bool type(const KeyboardEntity& key);

    const QString& text() const { return text_; }
    // No cursor means "at the end".
    std::optional<qsizetype> cursor() const { return cursor_; }

private:
    void insertAt(qsizetype position, const QString& piece);

    QString text_;
    std::optional<qsizetype> cursor_;
};

} // namespace pttkeys
