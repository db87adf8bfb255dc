// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/localization_service.h"
#include "controller/my_shared_pref.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace pttkeys {
namespace {

// Every case works on an ini file in its own temp dir, never on the real
// per-user store.
class StoredLanguage : public ::testing::Test {
protected:
    // The ASSERT ends SetUp early when the temp dir could not be made, so init never gets a path
    // outside it. Ownership of the QSettings moves to MySharedPref.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        MySharedPref::init(std::make_unique<QSettings>(path(), QSettings::IniFormat));
    }
    // The store closes while the dir still exists, since dir_ goes only with the fixture. The
    // locale outlives a test, so it is put back; otherwise the Arabic set below would leak into
    // later tests.
    void TearDown() override {
        MySharedPref::close();
        LocalizationService::applyLocale(LocalizationService::defaultLanguage());
    }
    QString path() const { return dir_.filePath(QStringLiteral("prefs.ini")); }
    // Reads the raw value past MySharedPref's own getter. QSettings objects on one file in a
    // process see each other's changes, so no sync is needed first.
    QVariant storedOnDisk() const {
        return QSettings(path(), QSettings::IniFormat).value(QStringLiteral("current_local"));
    }

    QTemporaryDir dir_;
};

TEST_F(StoredLanguage, OnlySupportedCodesCount) {
    struct Case {
        std::optional<QString> stored;
        QString expectedLanguage;
    };
    // Matching is exact: "ZH" and "zh_CN" are not folded to "zh" but fall back to "en", like an
    // empty or absent value.
    const Case cases[] = {
        {std::nullopt, "en"},  {QString("zh"), "zh"},    {QString("en"), "en"},
        {QString("ar"), "ar"}, {QString("fr"), "en"},    {QString(""), "en"},
        {QString("ZH"), "en"}, {QString("zh_CN"), "en"},
    };
    for (const Case& c : cases) {
        {
            // The clear makes std::nullopt mean an absent key rather than the previous case's
            // value. The scope ends this object before the store is opened again.
            QSettings raw(path(), QSettings::IniFormat);
            raw.clear();
            if (c.stored)
                raw.setValue(QStringLiteral("current_local"), *c.stored);
        }
        MySharedPref::init(std::make_unique<QSettings>(path(), QSettings::IniFormat));
        EXPECT_EQ(QLocale::languageToCode(MySharedPref::getCurrentLocal().language()),
                  c.expectedLanguage)
            << c.stored.value_or("<nothing>").toStdString();
    }
}

TEST_F(StoredLanguage, UpdateLanguageStoresAndSwitchesSupportedCodesOnly) {
    LocalizationService::updateLanguage(QStringLiteral("zh"));
    EXPECT_EQ(storedOnDisk().toString(), QStringLiteral("zh"));
    EXPECT_EQ(LocalizationService::currentLanguageCode(), QStringLiteral("zh"));

    // An unsupported code is ignored, not turned into the default, so both the stored value and
    // the running language keep the "zh" of the step before.
    LocalizationService::updateLanguage(QStringLiteral("fr"));
    EXPECT_EQ(storedOnDisk().toString(), QStringLiteral("zh"));
    EXPECT_EQ(LocalizationService::currentLanguageCode(), QStringLiteral("zh"));

    LocalizationService::updateLanguage(QStringLiteral("ar"));
    EXPECT_EQ(storedOnDisk().toString(), QStringLiteral("ar"));
    EXPECT_TRUE(LocalizationService::currentIsRightToLeft());
}

TEST(StoredLanguageWithoutStore, ReadsDefaultAndWritesNothing) {
    // With the store closed, the write has nowhere to go and is dropped, so the read still gives
    // the default, not Chinese.
    MySharedPref::close();
    MySharedPref::setCurrentLanguage(QStringLiteral("zh"));
    EXPECT_EQ(MySharedPref::getCurrentLocal(), LocalizationService::defaultLanguage());
}

} // namespace
} // namespace pttkeys
