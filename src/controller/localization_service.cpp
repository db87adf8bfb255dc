// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/localization_service.h"

#include "controller/my_shared_pref.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <memory>

namespace pttkeys {

namespace {

Q_LOGGING_CATEGORY(lcI18n, "pttkeys.i18n")

struct LanguageState {
    // Starts as English, but none of the tables is installed until the first applyLocale().
    QLocale current = LocalizationService::defaultLanguage();
    // The compiled tables are embedded in the binary under this folder.
    QString tableFolder = QStringLiteral(":/i18n");
    QString fallbackTable; // the table name `fallback` was loaded from
    // installTranslator() takes no ownership, so these two pointers keep the tables alive while
    // they are installed. Null means that the table could not be loaded or, for `primary`, that
    // none is needed above the fallback.
    std::unique_ptr<QTranslator> fallback;
    std::unique_ptr<QTranslator> primary;
};

LanguageState& state() {
    static LanguageState languageState;
    return languageState;
}

std::unique_ptr<QTranslator> loadTable(const QString& tableName) {
    auto translator = std::make_unique<QTranslator>();
    // For the table "en_US" in the default folder this gives ":/i18n/pttkeys_en_US.qm".
    const QString path = QStringLiteral("%1/pttkeys_%2.qm").arg(state().tableFolder, tableName);
    // A missing table is no hard failure: the caller installs nothing for null, and lookups go on
    // to the remaining table or end at the key itself.
    if (!translator->load(path)) {
        qCWarning(lcI18n) << "translation table missing:" << tableName;
        return nullptr;
    }
    return translator;
}

// Uninstalls the table before destroying it and leaves the pointer null, so calling this again
// does nothing.
void removeTranslator(std::unique_ptr<QTranslator>& translator) {
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

const QList<SupportedLanguage>& LocalizationService::supportedLanguages() {
    static const QList<SupportedLanguage> languages{
        {QStringLiteral("zh"), QStringLiteral("CN"), QStringLiteral("zh_CN")},
        {QStringLiteral("en"), QStringLiteral("US"), QStringLiteral("en_US")},
        {QStringLiteral("ar"), QStringLiteral("AR"), QStringLiteral("ar_AR")},
    };
    return languages;
}

QLocale LocalizationService::defaultLanguage() {
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QLocale LocalizationService::fallbackLocale() {
    return QLocale(QLocale::Chinese, QLocale::China);
}

QLocale LocalizationService::fallbackLocaleOf(const QLocale& locale) {
    if (locale.language() == QLocale::Arabic)
        return defaultLanguage();
    return fallbackLocale();
}

bool LocalizationService::isLanguageSupported(const QString& code) {
    const auto& languages = supportedLanguages();
    return std::any_of(languages.begin(), languages.end(),
                       [&](const SupportedLanguage& language) { return language.code == code; });
}

QLocale LocalizationService::localeOf(const QString& code) {
    if (code == QLatin1String("zh"))
        return fallbackLocale();
    if (code == QLatin1String("ar"))
        return QLocale(QLocale::Arabic);
    return defaultLanguage();
}

QString LocalizationService::tableNameOf(const QLocale& locale) {
    // Only the language counts, not the territory: en_GB gives "en" and so the table "en_US". A
    // language outside the list, such as German ("de"), ends at "en_US" below.
    const QString code = QLocale::languageToCode(locale.language());
    for (const SupportedLanguage& language : supportedLanguages()) {
        if (language.code == code)
            return language.tableName;
    }
    return QStringLiteral("en_US");
}

bool LocalizationService::isRightToLeft(const QString& languageCode) {
    // These are bare language codes and the comparison is exact: "ar" matches, "ar_AR" does not.
    // The list goes beyond the supported languages.
    static constexpr std::array<const char*, 5> rightToLeft{"ar", "fa", "he", "ps", "ur"};
    return std::any_of(rightToLeft.begin(), rightToLeft.end(),
                       [&](const char* code) { return languageCode == QLatin1String(code); });
}

QString LocalizationService::currentLanguageCode() {
    return QLocale::languageToCode(state().current.language());
}

QLocale LocalizationService::currentLocale() {
    return state().current;
}

bool LocalizationService::currentIsRightToLeft() {
    return isRightToLeft(currentLanguageCode());
}

void LocalizationService::applyLocale(const QLocale& locale) {
    LanguageState& languageState = state();
    // Set before any translator is touched: removing or installing one sends LanguageChange, and a
    // handler that asks for the current locale must already get the new one.
    languageState.current = locale;
    removeTranslator(languageState.primary);
    // The fallback sits below the primary table, so a changed fallback is
    // installed before the primary goes back on top of it.
    const QString fallbackTable = tableNameOf(fallbackLocaleOf(locale));
    // From English to Chinese the fallback stays zh_CN and is kept; from English to Arabic it
    // changes from zh_CN to en_US and is reloaded. A null fallback, after a failed load or
    // setTableFolder(), is tried again even when the name is the same.
    if (!languageState.fallback || languageState.fallbackTable != fallbackTable) {
        removeTranslator(languageState.fallback);
        languageState.fallback = loadTable(fallbackTable);
        languageState.fallbackTable = fallbackTable;
        if (languageState.fallback)
            QCoreApplication::installTranslator(languageState.fallback.get());
    }
    const QString tableName = tableNameOf(locale);
    if (tableName != fallbackTable) {
        languageState.primary = loadTable(tableName);
        if (languageState.primary)
            QCoreApplication::installTranslator(languageState.primary.get());
    } else {
        // Chinese needs no table above its fallback, but every widget must
        // still hear that the language changed.
        if (QCoreApplication* application = QCoreApplication::instance()) {
            // installTranslator() sends this event itself, but on this path the zh_CN table may
            // already have been in place, as when Chinese is applied twice.
            QEvent languageChange(QEvent::LanguageChange);
            QCoreApplication::sendEvent(application, &languageChange);
        }
    }
}

void LocalizationService::setTableFolder(const QString& folder) {
    LanguageState& languageState = state();
    // Both tables go, not just the primary: applyLocale() keeps a fallback whose name still
    // matches, which would leave a table from the old folder in use.
    removeTranslator(languageState.primary);
    removeTranslator(languageState.fallback);
    languageState.tableFolder = folder;
}

void LocalizationService::updateLanguage(const QString& code) {
    // Without this test an unknown code would be stored as the preference, while localeOf() turned
    // it into English.
    if (!isLanguageSupported(code))
        return;
    MySharedPref::setCurrentLanguage(code);
    applyLocale(localeOf(code));
}

} // namespace pttkeys
