// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/english_text.h"

#include "controller/translate.h"

#include <QTranslator>

namespace pttkeys::cli {

QString englishText(const char* key) {
    // Looked up directly, not installed: the controller's own texts stay
    // as they are.
    static const QTranslator* const table = [] {
        auto* translator = new QTranslator;
        if (!translator->load(QStringLiteral(":/cli-i18n/pttkeys_en_US.qm")))
            qWarning("pttkeys-cli: the English table is missing");
        return translator;
    }();
    const QString text = table->translate(kTranslationContext, key);
    return text.isEmpty() ? QString::fromUtf8(key) : text;
}

} // namespace pttkeys::cli
