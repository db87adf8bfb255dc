// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/localization_service.h"
#include "ui/panels/rgb/rgb_settings_view.h"
#include "ui/panels/system_rgb/system_rgb_view.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace pttkeys::test {
namespace {

// Both lighting views side by side, switched between languages while they
// are open, the way the header's language button switches them.
class LightingViewsTest : public ::testing::Test {
protected:
    // The language is applied before the views are built, so they start in English whatever ran
    // earlier. The views are stacked without overlap, and the host is as tall as both together.
    // The window must be exposed before the tests work with keyboard focus.
    void SetUp() override {
        LocalizationService::applyLocale(LocalizationService::localeOf(QStringLiteral("en")));
        host_ = std::make_unique<QWidget>();
        rgb_ = new RgbSettingsView(host_.get());
        system_ = new SystemRgbView(host_.get());
        rgb_->setNoDevice(false);
        system_->setNoDevice(false);
        rgb_->move(0, 0);
        system_->move(0, rgb_->sizeHint().height());
        rgb_->resize(760, rgb_->sizeHint().height());
        system_->resize(760, system_->sizeHint().height());
        host_->resize(760, rgb_->height() + system_->height());
        host_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
    }
    // Deleting the host deletes both views with it. Locale and layout direction belong to the
    // whole application, so they are put back for the tests that follow; the last language used
    // below is Arabic.
    void TearDown() override {
        host_.reset();
        LocalizationService::applyLocale(LocalizationService::defaultLanguage());
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // Everything a person reads or hears from the two views.
    QStringList texts() const {
        QStringList all;
        for (QWidget* widget : host_->findChildren<QWidget*>()) {
            if (auto* label = qobject_cast<QLabel*>(widget))
                all << label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                all << button->text();
            if (auto* box = qobject_cast<QComboBox*>(widget)) {
                // Entries of a closed drop-down are not widgets of their own, so the search for
                // children would miss them.
                for (int i = 0; i < box->count(); ++i)
                    all << box->itemText(i);
            }
            all << widget->accessibleName() << widget->toolTip();
        }
        // Labels, names and tooltips that are not set come back empty and say nothing about the
        // language.
        all.removeAll(QString());
        return all;
    }

    static std::vector<QWidget*> controls(QWidget* root) {
        std::vector<QWidget*> found;
        for (QWidget* widget : root->findChildren<QWidget*>()) {
            // The drop-down's list is a window of its own, with scroll bars.
            if (widget->window() != root->window())
                continue;
            if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractSlider*>(widget) ||
                qobject_cast<QComboBox*>(widget))
                found.push_back(widget);
        }
        return found;
    }

    // Switches the language and waits for the views to hear of it: the
    // change reaches the widgets as a posted event.
    void switchTo(const char* code) {
        // This label serves as the witness, since its wording differs between the languages used
        // here. Its text has to be read before the locale changes. Switching to the language
        // already in use would change nothing, so the wait would run out and fail. The ASSERT
        // leaves only this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        QLabel* note = host_->findChild<QLabel*>(QStringLiteral("systemRgbOrigin"));
        const QString before = note->text();
        LocalizationService::applyLocale(LocalizationService::localeOf(QString::fromLatin1(code)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return note->text() != before; })) << code;
    }

    // Owns both views through Qt's parent link; the two raw pointers below are valid only while it
    // lives.
    std::unique_ptr<QWidget> host_;
    RgbSettingsView* rgb_ = nullptr;
    SystemRgbView* system_ = nullptr;
};

TEST_F(LightingViewsTest, EveryControlIsNamedAndReachableByTab) {
    const std::vector<QWidget*> all = controls(host_.get());
    // Mode, swatch, two sliders, save; four swatches, four uploads, "Write All".
    ASSERT_EQ(all.size(), 14u);
    std::set<QWidget*> unvisited(all.begin(), all.end());
    for (QWidget* control : all) {
        EXPECT_FALSE(control->objectName().isEmpty()) << control->metaObject()->className();
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
        // Tests the bit rather than equality, because policies such as StrongFocus contain
        // TabFocus among others.
        EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus) << control->objectName().toStdString();
    }
    all.front()->setFocus();
    // Focus arrives only once the window is active. Without this wait the loop below could send a
    // key to a null widget.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
    // The widget with focus is ticked off before Tab is pressed, so the starting control counts
    // too. The limit of three rounds, 42 presses for 14 controls, leaves room for other stops on
    // the way and ends the loop if a control is never reached.
    for (std::size_t step = 0; step < 3 * all.size() && !unvisited.empty(); ++step) {
        unvisited.erase(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* missed : unvisited)
        ADD_FAILURE() << "Tab never reaches " << missed->objectName().toStdString();
}

TEST_F(LightingViewsTest, TextsFollowTheLanguageInPlace) {
    const QRegularExpression chinese(QStringLiteral("[\\x{4E00}-\\x{9FFF}]"));
    // Three letters or more count as a word, so a short unit such as "ms" is not caught by this
    // pattern.
    const QRegularExpression englishWord(QStringLiteral("[A-Za-z]{3,}"));
    // Names that are the same in every language.
    const QRegularExpression kept(QStringLiteral("\\b(RGB|USB)\\b|#[0-9A-F]{6}"));
    // Works on a copy of each text and takes the allowed names and colour codes out first.
    // "#FFFFFF" would otherwise count as an English word. What it returns is the remainder, not
    // the full text.
    auto strayEnglish = [&](const QStringList& all) {
        QStringList stray;
        for (QString text : all) {
            text.remove(kept);
            if (text.contains(englishWord))
                stray << text;
        }
        return stray;
    };

    QStringList english = texts();
    EXPECT_TRUE(english.filter(chinese).isEmpty())
        << english.filter(chinese).join('|').toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("4  Always On (Fixed)")));

    ASSERT_NO_FATAL_FAILURE(switchTo("zh"));
    const QStringList chineseTexts = texts();
    EXPECT_TRUE(strayEnglish(chineseTexts).isEmpty())
        << strayEnglish(chineseTexts).join('|').toStdString();
    // An exact text is needed here, because an untranslated "500 ms" would pass the three-letter
    // check.
    EXPECT_TRUE(chineseTexts.contains(QStringLiteral("500 毫秒")));
    EXPECT_EQ(host_->findChild<QLabel*>(QStringLiteral("systemRgbOrigin"))->text(),
              QStringLiteral("设备无法读出这些颜色，本工具也尚未写入过：颜色未知。"));

    // Coming from Chinese rather than English, this step also shows up any text that was changed
    // once but not a second time: it would still hold Chinese characters.
    ASSERT_NO_FATAL_FAILURE(switchTo("ar"));
    const QStringList arabic = texts();
    EXPECT_TRUE(strayEnglish(arabic).isEmpty()) << strayEnglish(arabic).join('|').toStdString();
    EXPECT_TRUE(arabic.filter(chinese).isEmpty());
}

} // namespace
} // namespace pttkeys::test
