// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace pttkeys {

// Every text the user sees is a key looked up in the current language's
// table, then in its fallback table (Chinese for English, English for
// Arabic), then shown as the key itself. The QTranslator stack that
// LocalizationService installs implements that order; all tables use this
// one context.
inline constexpr char kTranslationContext[] = "pttkeys";

inline QString translated(const char* key) {
    return QCoreApplication::translate(kTranslationContext, key);
}

inline QString translated(const QString& key) {
    const QByteArray utf8 = key.toUtf8();
    return QCoreApplication::translate(kTranslationContext, utf8.constData());
}

} // namespace pttkeys
