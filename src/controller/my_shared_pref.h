// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <memory>

class QSettings;

namespace pttkeys {

// The tool keeps two things on disk: the language of the last switch, under
// "current_local", and where the window stood when it was last closed. The store is opened once
// before the first screen; until then (and in tests that never open it) reads give the default and
// writes go nowhere, so nothing touches a person's real settings by accident.
class MySharedPref {
public:
    static constexpr char kCurrentLocalKey[] = "current_local";

    // Opens the per-user store of this tool.
    static void init();
    // Opens the given store instead, e.g. an ini file in a test's temp dir.
    static void init(std::unique_ptr<QSettings> store);
    // Forgets the store; later reads give the default again.
    static void close();

    // The stored language code, or an empty text when nothing usable is
    // stored (a value that is not a supported code counts as nothing).
    static QString currentLanguageCode();
    // The locale of the stored code, else the default language.
    static QLocale getCurrentLocal();
    static void setCurrentLanguage(const QString& code);

    static constexpr char kWindowGeometryKey[] = "window_geometry";
    // The window's size and place as QWidget::saveGeometry gave them; empty
    // when none is stored.
    static QByteArray windowGeometry();
    static void setWindowGeometry(const QByteArray& geometry);

private:
    static std::unique_ptr<QSettings>& store();
};

} // namespace pttkeys
