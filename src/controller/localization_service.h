// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace pttkeys {

// One language the interface can speak.
struct SupportedLanguage {
    QString code;        // "zh", as stored in the preferences
    QString countryCode; // "CN"
    QString tableName;   // "zh_CN": the translation table's name
};

// The translation tables and the current interface language.
//
// Lookup of a key: the current language's table, then a fallback table, then
// the key itself. English and Chinese fall back to the Chinese table, which
// holds every key; Arabic falls back to English, since an Arabic reader is
// far better served by an English text than by a Chinese one. That order
// comes from the translator stack: the fallback table is installed first and
// the current language's table above it, and QCoreApplication::translate
// asks the most recently installed table first.
class LocalizationService {
public:
    // In their order of preference: zh, en, ar.
    static const QList<SupportedLanguage>& supportedLanguages();
    static QLocale defaultLanguage(); // en_US
    static QLocale fallbackLocale();  // zh_CN
    // The locale whose table is asked when the table of `locale` lacks a key:
    // en_US for Arabic, the fallback locale for every other language.
    static QLocale fallbackLocaleOf(const QLocale& locale);
    static bool isLanguageSupported(const QString& code);
    // The locale of a supported code; the default language for any other.
    static QLocale localeOf(const QString& code);
    // "zh_CN", "en_US", "ar_AR" for a locale of a supported language.
    static QString tableNameOf(const QLocale& locale);
    // Languages written right to left: ar, fa, he, ps, ur.
    static bool isRightToLeft(const QString& languageCode);

    // The language code of the locale the interface currently speaks.
    static QString currentLanguageCode();
    static QLocale currentLocale();
    static bool currentIsRightToLeft();

    // Makes `locale` the interface language: installs the locale's fallback
    // table and the locale's own table. Every widget then receives a
    // LanguageChange event and redraws its texts.
    static void applyLocale(const QLocale& locale);
    // Where the compiled tables are read from (":/i18n" unless changed);
    // tests point it at small tables of their own. Takes effect with the
    // next applyLocale.
    static void setTableFolder(const QString& folder);
    // Stores a supported code and switches to it; an unsupported code
    // changes nothing.
    static void updateLanguage(const QString& code);
};

} // namespace pttkeys
