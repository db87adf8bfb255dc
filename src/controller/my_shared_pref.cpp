// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/my_shared_pref.h"

#include "controller/localization_service.h"

#include <QLoggingCategory>
#include <QSettings>

namespace pttkeys {

namespace {
Q_LOGGING_CATEGORY(lcPreferences, "pttkeys.preferences")
}

std::unique_ptr<QSettings>& MySharedPref::store() {
    static std::unique_ptr<QSettings> settings;
    return settings;
}

void MySharedPref::init() {
    init(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("pttkeys"), QStringLiteral("pttkeys")));
}

void MySharedPref::init(std::unique_ptr<QSettings> settings) {
    // An unreadable store is not fatal: the tool then starts in the default
    // language and simply fails to remember the next switch.
    if (settings && settings->status() != QSettings::NoError)
        qCWarning(lcPreferences) << "preference store unreadable:" << settings->fileName();
    store() = std::move(settings);
}

void MySharedPref::close() {
    store().reset();
}

QString MySharedPref::currentLanguageCode() {
    if (!store())
        return {};
    const QString code = store()->value(QLatin1String(kCurrentLocalKey)).toString();
    return LocalizationService::isLanguageSupported(code) ? code : QString();
}

QLocale MySharedPref::getCurrentLocal() {
    const QString code = currentLanguageCode();
    return code.isEmpty() ? LocalizationService::defaultLanguage()
                          : LocalizationService::localeOf(code);
}

void MySharedPref::setCurrentLanguage(const QString& code) {
    if (!store())
        return;
    store()->setValue(QLatin1String(kCurrentLocalKey), code);
    // Flushed at once so the choice survives even an abrupt end of the
    // program; a failed write is only logged, never shown.
    store()->sync();
    if (store()->status() != QSettings::NoError)
        qCWarning(lcPreferences) << "could not store the language";
}

QByteArray MySharedPref::windowGeometry() {
    if (!store())
        return {};
    return store()->value(QLatin1String(kWindowGeometryKey)).toByteArray();
}

void MySharedPref::setWindowGeometry(const QByteArray& geometry) {
    if (!store())
        return;
    store()->setValue(QLatin1String(kWindowGeometryKey), geometry);
    store()->sync();
}

} // namespace pttkeys
