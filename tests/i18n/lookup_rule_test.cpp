#include "controller/localization_service.h"
#include "controller/translate.h"

#include <gtest/gtest.h>

namespace pttkeys {
namespace {

struct LookupCase {
    const char* language;
    const char* key;
    const char* expected;
};

class LookupRule : public ::testing::TestWithParam<LookupCase> {
protected:
    void TearDown() override {
        LocalizationService::applyLocale(LocalizationService::defaultLanguage());
    }
};

TEST_P(LookupRule, CurrentTableThenChineseThenKey) {
    const LookupCase& lookup = GetParam();
    LocalizationService::applyLocale(
        LocalizationService::localeOf(QString::fromLatin1(lookup.language)));
    EXPECT_EQ(translated(lookup.key), QString::fromUtf8(lookup.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, LookupRule,
    ::testing::Values(
        // English texts that differ from their keys.
        LookupCase{"en", "Restore Factory Defaults", "Factory Reset"},
        LookupCase{"en", "Save Config to Flash", "Save to Flash"},
        LookupCase{"en", "Color Change Speed (ms)", "Change Speed (ms)"},
        LookupCase{"en", "Key Down：", "Key Down:"}, LookupCase{"en", "key_mute", "Mute"},
        // Keys the screens look up get English texts rather than Chinese.
        LookupCase{"en", "Cancel", "Cancel"}, LookupCase{"en", "Confirm", "Confirm"},
        LookupCase{"en", "Mode", "Mode"},
        // A key missing from English falls back to Chinese ...
        LookupCase{"en", "Type", "类型"},
        // ... and a key no table holds is shown as itself.
        LookupCase{"en", "Not a key of any table", "Not a key of any table"},
        LookupCase{"zh", "Restore Factory Defaults", "恢复出厂设置"},
        LookupCase{"zh", "Cancel", "取消"},
        LookupCase{"zh", "Not a key of any table", "Not a key of any table"},
        // Arabic holds only its own 18 keys; all else is Chinese.
        LookupCase{"ar", "Okay", "تمام"}, LookupCase{"ar", "Language", "语言切换"},
        LookupCase{"ar", "Not a key of any table", "Not a key of any table"}));

TEST(LayoutDirection, RightToLeftLanguages) {
    for (const char* code : {"ar", "fa", "he", "ps", "ur"})
        EXPECT_TRUE(LocalizationService::isRightToLeft(QString::fromLatin1(code))) << code;
    for (const char* code : {"zh", "en", "", "arx"})
        EXPECT_FALSE(LocalizationService::isRightToLeft(QString::fromLatin1(code))) << code;

    LocalizationService::applyLocale(LocalizationService::localeOf(QStringLiteral("ar")));
    EXPECT_TRUE(LocalizationService::currentIsRightToLeft());
    LocalizationService::applyLocale(LocalizationService::defaultLanguage());
    EXPECT_FALSE(LocalizationService::currentIsRightToLeft());
}

TEST(SupportedLanguages, CodesTablesAndDefault) {
    QStringList tables;
    for (const SupportedLanguage& language : LocalizationService::supportedLanguages())
        tables << language.code + QLatin1Char(':') + language.tableName;
    EXPECT_EQ(tables, QStringList({"zh:zh_CN", "en:en_US", "ar:ar_AR"}));
    EXPECT_EQ(LocalizationService::tableNameOf(LocalizationService::defaultLanguage()),
              QStringLiteral("en_US"));
    EXPECT_FALSE(LocalizationService::isLanguageSupported(QStringLiteral("fr")));
}

} // namespace
} // namespace pttkeys
