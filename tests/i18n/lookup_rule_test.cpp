// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/localization_service.h"
#include "controller/translate.h"

#include <array>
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

TEST_P(LookupRule, CurrentTableThenFallbackThenKey) {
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
        // Texts that used to be Chinese in every language.
        LookupCase{"en", "PTT Key Configuration", "PTT Key Configuration"},
        LookupCase{"en", "Interval per round", "Interval per round"},
        LookupCase{"en", "Loop count", "Loop count"},
        // A key missing from English falls back to Chinese ...
        LookupCase{"en", "Type", "类型"},
        // ... and a key no table holds is shown as itself.
        LookupCase{"en", "Not a key of any table", "Not a key of any table"},
        LookupCase{"zh", "Restore Factory Defaults", "恢复出厂设置"},
        LookupCase{"zh", "Cancel", "取消"},
        LookupCase{"zh", "PTT Key Configuration", "键码更改上位机配置"},
        LookupCase{"zh", "Interval per round", "每轮延时"},
        LookupCase{"zh", "Loop count", "循环次数"},
        // Units and the Hex switch no longer show English in Chinese.
        LookupCase{"zh", "ms", "毫秒"}, LookupCase{"zh", "sec", "秒"}, LookupCase{"zh", "x", "次"},
        LookupCase{"zh", "Hex", "十六进制"},
        LookupCase{"zh", "Not a key of any table", "Not a key of any table"},
        // Arabic has texts of its own for what the screens show.
        LookupCase{"ar", "Okay", "تمام"}, LookupCase{"ar", "Language", "اللغة"},
        LookupCase{"ar", "Cancel", "إلغاء"}, LookupCase{"ar", "key_mute", "كتم الصوت"},
        LookupCase{"ar", "PTT Key Configuration", "إعداد مفاتيح PTT"},
        LookupCase{"ar", "Vol+", "Vol+"},
        LookupCase{"ar", "Not a key of any table", "Not a key of any table"}));

// Small tables in which every key sits in a known set of tables show each
// language's fallback: English and Chinese fall back to Chinese, Arabic to
// English and never to Chinese. Walking the languages back and forth also
// shows that the fallback is swapped, not stacked, on every switch.
class FallbackOrder : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationService::setTableFolder(QStringLiteral(":/lookup-tables"));
    }
    void TearDown() override {
        LocalizationService::setTableFolder(QStringLiteral(":/i18n"));
        LocalizationService::applyLocale(LocalizationService::defaultLanguage());
    }
};

TEST_F(FallbackOrder, EachLanguageFallsBackToItsOwnTable) {
    const char* const keys[] = {"in every table", "in English and Chinese", "in Arabic and Chinese",
                                "in Chinese only", "in no table"};
    struct Expected {
        const char* language;
        std::array<const char*, 5> texts; // in the order of `keys`
    };
    const Expected en{"en", {"English", "English only", "中阿", "仅中文", "in no table"}};
    const Expected zh{"zh", {"中文", "仅中英", "中阿", "仅中文", "in no table"}};
    const Expected ar{"ar", {"عربي", "English only", "عربي فقط", "in Chinese only", "in no table"}};
    for (const Expected* step : {&en, &ar, &zh, &ar, &en, &zh, &en}) {
        LocalizationService::applyLocale(
            LocalizationService::localeOf(QString::fromLatin1(step->language)));
        for (std::size_t index = 0; index < std::size(keys); ++index)
            EXPECT_EQ(translated(keys[index]), QString::fromUtf8(step->texts[index]))
                << step->language << ": " << keys[index];
    }
}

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
