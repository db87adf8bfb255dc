// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/my_shared_pref.h"
#include "keys/key_tables.h"
#include "support/emulated_controller.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;

namespace {
// Checks which variant of the mouse key table the controller uses for a stored language. A case
// prepares a temporary ini file, opens the shared preferences on it, and only then builds the
// controller and matches its tables. The helper flattens a table to one text per key, title and
// tooltip joined, so that two tables compare as lists.
QStringList tooltips(const KeyboardEntityLists& table) {
    QStringList texts;
    table.forEachKey([&](const KeyboardEntityPtr& key) { texts << key->title + key->toolTop; });
    return texts;
}
} // namespace

// An English or Arabic window must not show the Chinese mouse-button labels;
// only Chinese keeps the Chinese-layout tables it starts with.
TEST(StartLanguage, KeyTablesMatchTheStoredLanguage) {
    struct Case {
        const char* stored;
        KeyTableVariant expected;
    } cases[] = {{"", KeyTableVariant::english},
                 {"en", KeyTableVariant::english},
                 {"zh", KeyTableVariant::chinese},
                 {"ar", KeyTableVariant::english}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.ini"));
        if (*c.stored)
            QSettings(path, QSettings::IniFormat)
                .setValue(QStringLiteral("current_local"), QString::fromLatin1(c.stored));
        // The QSettings that wrote the language is a temporary, already destroyed and thus flushed
        // to the file.
        MySharedPref::init(std::make_unique<QSettings>(path, QSettings::IniFormat));
        EmulatedController rig;
        rig->language().matchKeyTablesToStartLanguage();
        EXPECT_EQ(tooltips(rig->legacyAssignment().mouseKeyboardEntityLists()),
                  tooltips(keyboardTable(TypeLayout::mouse, c.expected)))
            << c.stored;
        // Closed before the next case opens preferences on another file.
        MySharedPref::close();
    }
}
