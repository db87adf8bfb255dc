// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "keys/key_tables.h"
#include "protocol/bytes.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace pttkeys::test {
namespace {

// Titles and tooltips of a key table, row by row.
QStringList keyTexts(const KeyboardEntityLists& table) {
    // The result is one flat list of "title|tooltip" entries. Two tables compare equal when they
    // hold the same texts in the same order; where a row ends does not count.
    QStringList texts;
    for (const KeyboardEntityList& row : table.list) {
        for (const KeyboardEntityPtr& key : row.list)
            texts << key->title + QLatin1Char('|') + key->toolTop;
    }
    return texts;
}

// Shared helpers for pressing the Language button and reading what the device was told. Each test
// that looks at reports must set firmware_ from attachMultiButton() first, because
// lastLanguageReport() uses it without a check.
class LanguageSwitchTest : public HomeViewTest {
protected:
    // The accessible name is itself translated, so it tells which language the window now uses.
    QString languageLabel() { return find("languageButton")->accessibleName(); }
    // The last language command as written: report id 4, then the frame.
    protocol::Bytes lastLanguageReport() const {
        const auto reports = firmware_->received();
        // The search runs from the newest report back, so language commands from earlier presses
        // in the same test are passed over.
        for (auto report = reports.rbegin(); report != reports.rend(); ++report) {
            // The report id takes index 0, which puts the command byte 0x09 at index 4 and the
            // language value at index 5. The size check keeps shorter reports from being read past
            // their end.
            if (report->size() > 4 && (*report)[4] == 0x09)
                return *report;
        }
        // An empty result means no language command was found. Comparing it with an expected
        // report fails, and at(5) on it throws, so a missing command cannot pass unnoticed.
        return {};
    }
    void pressLanguage() {
        click("languageButton");
        // Waiting for the controller comes before settling, so that events posted by the finished
        // work are also delivered before a test looks at the window.
        ASSERT_TRUE(emulated_->waitIdle());
        settle();
    }

    std::shared_ptr<emulator::MultiButtonDevice> firmware_;
};

// The icon steps through the three languages in the menu's order, so each
// is reached from it; the device knows only Chinese and English, and an
// Arabic window tells it English.
TEST_F(LanguageSwitchTest, FirstStartIsEnglishAndEachPressStepsOnAndTellsTheDevice) {
    start();
    firmware_ = emulated_->attachMultiButton();
    emulated_->scan();
    EXPECT_EQ(languageLabel(), QStringLiteral("Language"));
    EXPECT_EQ(view_->layoutDirection(), Qt::LeftToRight);
    // English is only the default here: nothing is stored until a language is chosen.
    EXPECT_EQ(storedLanguage(), QString());

    struct Step {
        std::uint8_t deviceLanguage; // the last language command's value
        const char* stored;
        const char* label;
        const char* title;
        Qt::LayoutDirection direction;
        KeyTableVariant variant;
    };
    // The rows build on each other, because the window is not restarted between them. Each press
    // starts from the language the row before it left, and the third one closes the circle back to
    // English.
    const Step steps[] = {
        {0x01, "zh", "语言切换", "按键", Qt::LeftToRight, KeyTableVariant::chinese},
        {0x02, "ar", "اللغة", "إعدادات المفاتيح", Qt::RightToLeft, KeyTableVariant::english},
        {0x02, "en", "Language", "Key Settings", Qt::LeftToRight, KeyTableVariant::english}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.stored);
        pressLanguage();
        // The 7-byte frame, padded to the full report.
        protocol::Bytes expected{0x04, 0x72, 0x73, 0xAA, 0x09, step.deviceLanguage, 0x00, 0x00};
        // The report is 65 bytes long: the id and 64 bytes after it. Comparing the whole report
        // also checks that the padding is zero.
        expected.resize(65, 0);
        EXPECT_EQ(lastLanguageReport(), expected);
        EXPECT_EQ(storedLanguage(), QString::fromLatin1(step.stored));
        EXPECT_EQ(languageLabel(), QString::fromUtf8(step.label));
        EXPECT_EQ(find<QLabel>("headerTitle")->text(), QString::fromUtf8(step.title));
        EXPECT_EQ(view_->layoutDirection(), step.direction);
        // The texts are compared with a table taken directly for the expected variant, so the
        // check covers the keys' titles and tooltips and not only the window's own labels. For
        // Arabic that is the English variant.
        EXPECT_EQ(keyTexts(controller().legacyAssignment().mouseKeyboardEntityLists()),
                  keyTexts(keyboardTable(TypeLayout::mouse, step.variant)));
    }
}

TEST_F(LanguageSwitchTest, StoredArabicGivesARightToLeftWindowAndLeadsToEnglish) {
    start(QStringLiteral("ar"));
    EXPECT_EQ(view_->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(languageLabel(), QStringLiteral("اللغة"));
    firmware_ = emulated_->attachMultiButton();
    emulated_->scan();

    pressLanguage();
    EXPECT_EQ(storedLanguage(), QStringLiteral("en"));
    EXPECT_EQ(lastLanguageReport().at(5), 0x02);
    EXPECT_EQ(view_->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(languageLabel(), QStringLiteral("Language"));
}

TEST_F(LanguageSwitchTest, ASwitchOrARescanKeepsTheButtonTheTabAndWhatWasTyped) {
    // Both triggers must keep the same state, so each gets its own window and device, and all the
    // edits are made again.
    for (const char* trigger : {"languageButton", "rescanButton"}) {
        SCOPED_TRACE(trigger);
        start(QStringLiteral("en"));
        firmware_ = emulated_->attachMultiButton();
        emulated_->scan();
        click("keyChip_2");
        click("tabKeyConfig");
        ASSERT_TRUE(emulated_->waitIdle());
        auto* interval = find<QLineEdit>("loopIntervalField_2");
        ASSERT_NE(interval, nullptr);
        // Selecting everything first makes the typed digits replace the field's old value instead
        // of being added to it.
        interval->selectAll();
        QTest::keyClicks(interval, QStringLiteral("250"));
        click("tabDevice");
        ASSERT_TRUE(emulated_->waitIdle());
        // This pointer and interval are used again after the trigger. The test therefore also
        // relies on the fields being kept: panels rebuilt by a language switch or a rescan would
        // leave both pointers dangling.
        auto* name = find<QLineEdit>("bleNameField");
        ASSERT_NE(name, nullptr);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Studio"));
        // Emptying the log here means that the frames examined below were sent because of the
        // trigger and not by the first scan or the tab changes.
        firmware_->clearReceived();

        click(trigger);
        settle();
        EXPECT_EQ(controller().currentButton(), 2);
        EXPECT_TRUE(find<QAbstractButton>("keyChip_2")->isChecked());
        EXPECT_TRUE(find<QAbstractButton>("tabDevice")->isChecked());
        // The Device tab has index 5, the last of the six tabs, counted from 0.
        EXPECT_EQ(controller().selectedTab(), 5);
        EXPECT_EQ(name->text(), QStringLiteral("Studio")) << "nothing saved, nothing lost";
        EXPECT_EQ(interval->text(), QStringLiteral("250"));
        // The device is identified again as before, and the key mode read
        // is the kept button's.
        const auto frames = firmware_->receivedFrames();
        // The first key mode read after the trigger is the one that counts. Its next byte names
        // the button, so a selection that fell back to another button during the rescan would show
        // up here as a value other than 2.
        const auto modeRead = std::find_if(frames.begin(), frames.end(), [](const auto& frame) {
            return frame[2] == 0xBB && frame[3] == 0x10;
        });
        ASSERT_NE(modeRead, frames.end());
        EXPECT_EQ((*modeRead)[4], 2);
        view_.reset();
        emulated_.reset();
    }
}

// The product menu's "Interface language": English and Chinese do what the
// Language button does for them, device command included; Arabic turns the
// window right to left, sends nothing, and shows the English key tables.
TEST_F(LanguageSwitchTest, InterfaceLanguageMenuChoosesEachLanguage) {
    struct Case {
        const char* entry;
        const char* stored;
        int deviceLanguage;
        Qt::LayoutDirection direction;
        KeyTableVariant tables;
        const char* label;
    };
    // The order matters, since each choice starts from the one before it. Chinese is reached from
    // Arabic, Arabic from Chinese, and the last row chooses English while English is already
    // shown.
    const Case cases[] = {
        {"languageArabic", "ar", 0x02, Qt::RightToLeft, KeyTableVariant::english, "اللغة"},
        {"languageChinese", "zh", 0x01, Qt::LeftToRight, KeyTableVariant::chinese, "语言切换"},
        {"languageArabic", "ar", 0x02, Qt::RightToLeft, KeyTableVariant::english, "اللغة"},
        {"languageEnglish", "en", 0x02, Qt::LeftToRight, KeyTableVariant::english, "Language"},
        {"languageEnglish", "en", 0x02, Qt::LeftToRight, KeyTableVariant::english, "Language"},
    };
    start();
    firmware_ = emulated_->attachMultiButton();
    emulated_->scan();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The log is not cleared between choices, so its length is noted and the reports up to
        // that point are skipped below.
        const std::size_t before = firmware_->received().size();
        auto* entry = view_->findChild<QAction*>(QString::fromLatin1(c.entry));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        ASSERT_TRUE(emulated_->waitIdle());
        settle();
        EXPECT_EQ(storedLanguage(), QString::fromLatin1(c.stored));
        EXPECT_EQ(view_->layoutDirection(), c.direction);
        EXPECT_EQ(languageLabel(), QString::fromUtf8(c.label));
        // A checkable action normally toggles when triggered. The repeated English row shows that
        // choosing the entry that is already checked leaves it checked.
        EXPECT_TRUE(entry->isChecked());
        // The language commands among what went out (the switch also reads
        // the product again).
        const auto reports = firmware_->received();
        std::vector<protocol::Bytes> sent;
        std::copy_if(reports.begin() + static_cast<std::ptrdiff_t>(before), reports.end(),
                     std::back_inserter(sent), [](const protocol::Bytes& report) {
                         return report.size() > 5 && report[4] == 0x09;
                     });
        // Each choice sends exactly one language command. That holds for Arabic too, which sends
        // 0x02, and for the second English choice, where the window's language does not change.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.front().at(4), 0x09);
        EXPECT_EQ(sent.front().at(5), c.deviceLanguage);
        EXPECT_EQ(keyTexts(controller().legacyAssignment().alphabetKeyboardEntityLists()),
                  keyTexts(keyboardTable(TypeLayout::alphabet, c.tables)));
    }
}

TEST_F(LanguageSwitchTest, StoredArabicStartsWithTheEnglishKeyTables) {
    // No device is attached and no language is switched, so the tables compared below are the ones
    // the start itself chose from the stored language.
    start(QStringLiteral("ar"));
    for (TypeLayout layout : {TypeLayout::mouse, TypeLayout::alphabet, TypeLayout::numeric}) {
        const KeyboardEntityLists& shown =
            layout == TypeLayout::mouse ? controller().legacyAssignment().mouseKeyboardEntityLists()
            : layout == TypeLayout::alphabet
                ? controller().legacyAssignment().alphabetKeyboardEntityLists()
                : controller().legacyAssignment().numericKeyboardEntityLists();
        EXPECT_EQ(keyTexts(shown), keyTexts(keyboardTable(layout, KeyTableVariant::english)));
    }
}

TEST_F(LanguageSwitchTest, WorksWithoutDevice) {
    start();
    // The button must work with no device to tell: the choice is still stored and shown. Starting
    // from English, one press leads to Chinese.
    ASSERT_TRUE(find("languageButton")->isEnabled());
    click("languageButton");
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    EXPECT_EQ(storedLanguage(), QStringLiteral("zh"));
    EXPECT_EQ(languageLabel(), QStringLiteral("语言切换"));
}

} // namespace
} // namespace pttkeys::test
