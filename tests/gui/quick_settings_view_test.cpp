// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/translate.h"
#include "protocol/quick_presets.h"
#include "quick_settings_view_fixture.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <vector>

namespace pttkeys::test {
namespace {

using protocol::quickPresets;

const QRegularExpression kHan(QStringLiteral("[\\x{3400}-\\x{9FFF}\\x{F900}-\\x{FAFF}]"));

std::vector<int> emitted(const QSignalSpy& spy) {
    std::vector<int> indexes;
    for (const QList<QVariant>& arguments : spy)
        indexes.push_back(arguments.at(0).toInt());
    return indexes;
}

TEST_F(QuickSettingsViewTest, ApplyIsDisabledAndClicksDoNothingWithoutADevice) {
    open("en");
    QSignalSpy spy(view_.get(), &QuickSettingsView::applyRequested);
    ASSERT_EQ(view_->presetCount(), 9);
    for (int index = 0; index < 9; ++index) {
        EXPECT_FALSE(apply(index)->isEnabled()) << index;
        QTest::mouseClick(apply(index), Qt::LeftButton);
    }
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_EQ(view_->applyingIndex(), -1);

    view_->setNoDevice(false);
    for (int index = 0; index < 9; ++index)
        EXPECT_TRUE(apply(index)->isEnabled()) << index;
    view_->setNoDevice(true);
    EXPECT_FALSE(apply(4)->isEnabled());
}

// A click starts one preset; until its owner says it has ended no other
// click gets through, whether it lands on another preset or on the same one.
TEST_F(QuickSettingsViewTest, WhileOnePresetAppliesNoOtherCanStart) {
    open("en");
    view_->setNoDevice(false);
    for (const int chosen : {0, 4, 8}) {
        SCOPED_TRACE(chosen);
        QSignalSpy spy(view_.get(), &QuickSettingsView::applyRequested);
        QTest::mouseClick(apply(chosen), Qt::LeftButton);
        EXPECT_EQ(emitted(spy), std::vector<int>{chosen});
        EXPECT_EQ(view_->applyingIndex(), chosen);
        EXPECT_EQ(apply(chosen)->text(), QStringLiteral("Applying…"));
        // Busy or not, every button takes the same room: the card stays put.
        EXPECT_EQ(apply(chosen)->sizeHint(), apply((chosen + 1) % 9)->sizeHint());
        for (int index = 0; index < 9; ++index) {
            EXPECT_FALSE(apply(index)->isEnabled()) << index;
            QTest::mouseClick(apply(index), Qt::LeftButton);
        }
        // Losing the device mid-way does not end the busy state: only the
        // owner knows when the last frame has gone.
        view_->setNoDevice(true);
        view_->setNoDevice(false);
        EXPECT_EQ(view_->applyingIndex(), chosen);
        EXPECT_EQ(emitted(spy), std::vector<int>{chosen});

        view_->setApplyingIndex(-1);
        for (int index = 0; index < 9; ++index)
            EXPECT_TRUE(apply(index)->isEnabled()) << index;
        EXPECT_EQ(apply(chosen)->text(), QStringLiteral("Apply"));
    }
}

TEST_F(QuickSettingsViewTest, OwnerMayMarkAPresetBusyAndOutOfRangeMeansNone) {
    open("en");
    view_->setNoDevice(false);
    view_->setApplyingIndex(3);
    EXPECT_EQ(apply(3)->text(), QStringLiteral("Applying…"));
    EXPECT_FALSE(apply(0)->isEnabled());
    for (const int outside : {9, -2, 100}) {
        view_->setApplyingIndex(outside);
        EXPECT_EQ(view_->applyingIndex(), -1) << outside;
        EXPECT_TRUE(apply(3)->isEnabled()) << outside;
    }
    EXPECT_EQ(view_->applyButton(9), nullptr);
}

TEST_F(QuickSettingsViewTest, ApplyButtonsAreNamedAfterTheirPresetAndWorkFromTheKeyboard) {
    open("en");
    view_->setNoDevice(false);
    EXPECT_EQ(apply(0)->accessibleName(), QStringLiteral("Apply Wheel up/down — short-video apps"));
    for (int index = 0; index < 9; ++index) {
        EXPECT_EQ(apply(index)->accessibleName(), QStringLiteral("Apply ") + name(index)->text());
        EXPECT_EQ(view_->applyButton(index), apply(index));
        EXPECT_TRUE(apply(index)->focusPolicy() & Qt::TabFocus) << index;
    }
    QSignalSpy spy(view_.get(), &QuickSettingsView::applyRequested);
    apply(6)->setFocus();
    QTest::keyClick(apply(6), Qt::Key_Space);
    EXPECT_EQ(emitted(spy), std::vector<int>{6});
    EXPECT_EQ(apply(6)->accessibleName(), QStringLiteral("Applying Copy/paste — Ctrl+C/V"));
}

// Every text of the view in English and Arabic, and none of it Chinese; the
// Chinese interface shows the presets' own texts unchanged.
TEST_F(QuickSettingsViewTest, PresetTextsSpeakTheInterfaceLanguage) {
    for (const char* language : {"en", "ar", "zh"}) {
        SCOPED_TRACE(language);
        open(language);
        view_->setNoDevice(false);
        view_->setApplyingIndex(1);
        const bool chinese = QString::fromLatin1(language) == QLatin1String("zh");
        for (const QLabel* label : view_->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue; // icons
            EXPECT_EQ(label->text().contains(kHan), chinese) << label->text().toStdString();
            EXPECT_FALSE(label->toolTip().contains(kHan) && !chinese);
        }
        for (const QPushButton* button : view_->findChildren<QPushButton*>()) {
            EXPECT_EQ(button->text().contains(kHan), chinese) << button->text().toStdString();
            EXPECT_EQ(button->accessibleName().contains(kHan), chinese);
        }
        for (int index = 0; index < 9; ++index) {
            const protocol::_Preset& preset = quickPresets()[static_cast<std::size_t>(index)];
            ASSERT_EQ(note(index) != nullptr, preset.presetNote.has_value()) << index;
            if (chinese) {
                EXPECT_EQ(name(index)->text(), QString::fromStdString(preset.presetName));
                EXPECT_EQ(description(index)->text(),
                          QString::fromStdString(preset.presetDescription));
                if (note(index)) {
                    EXPECT_EQ(note(index)->text(), QString::fromStdString(*preset.presetNote));
                }
            }
        }
        EXPECT_EQ(view_->isRightToLeft(), QString::fromLatin1(language) == QLatin1String("ar"));
        // Every preset writes Key 0 and Key 1, and the hint says so in
        // every language, with the window's own numbering.
        const QString hint = view_->findChild<QLabel*>(QStringLiteral("quickPresetsHint"))->text();
        EXPECT_TRUE(hint.contains(QLatin1Char('0')) && hint.contains(QLatin1Char('1')))
            << hint.toStdString();
        view_.reset();
    }
}

TEST_F(QuickSettingsViewTest, TextsFollowALanguageSwitchIncludingTheBusyButton) {
    open("en");
    view_->setNoDevice(false);
    view_->setApplyingIndex(2);
    useLanguage("zh");
    EXPECT_EQ(name(2)->text(), QStringLiteral("音量加减 — 拍照/翻页"));
    EXPECT_EQ(apply(2)->text(), translated("Applying…"));
    EXPECT_EQ(apply(3)->text(), QStringLiteral("应用"));
    useLanguage("en");
    EXPECT_EQ(name(2)->text(), QStringLiteral("Volume +/− — camera shutter / page turning"));
    EXPECT_EQ(apply(2)->text(), QStringLiteral("Applying…"));
}

// On a narrow window a description stays on one line, cut with an ellipsis;
// the whole text is still the label's text and its tooltip.
TEST_F(QuickSettingsViewTest, LongDescriptionsAreCutOnOneLineWithTheFullTextAsTooltip) {
    open("en", 420);
    ElidedLabel* label = description(1);
    EXPECT_TRUE(label->isElided());
    EXPECT_EQ(label->toolTip(), label->text());
    EXPECT_LE(label->height(), 2 * label->fontMetrics().height());
    ASSERT_NE(note(1), nullptr);
    EXPECT_EQ(note(1)->toolTip(), note(1)->text());

    view_->resize(1600, view_->height());
    settle();
    EXPECT_FALSE(description(0)->isElided());
}

} // namespace
} // namespace pttkeys::test
