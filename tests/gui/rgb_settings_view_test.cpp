// SPDX-License-Identifier: GPL-3.0-or-later
#include "lighting_view_fixture.h"
#include "ui/panels/rgb/log_speed_slider.h"
#include "ui/panels/rgb/rgb_settings_view.h"
#include "ui/widgets/glowing_swatch_button.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace pttkeys::test {
namespace {

using RgbSettingsViewTest = LightingViewTest<RgbSettingsView>;

// The test feeds the picker through `answer_`, an optional colour: empty stands for a cancelled
// dialog, a value for an accepted one. `pickerStarts_` gains one entry per opening, holding the
// colour the picker was started with.
TEST_F(RgbSettingsViewTest, SwatchOpensThePickerAndTakesItsAnswer) {
    view_->setColor(QColor(0x33, 0x66, 0x99));
    QSignalSpy chosen(view_.get(), &RgbSettingsView::colorChosen);
    auto* swatch = find<GlowingSwatchButton>("rgbColorSwatch");

    answer_.reset(); // "Cancel": nothing changes, nothing is signalled
    QTest::mouseClick(swatch, Qt::LeftButton);
    ASSERT_EQ(pickerStarts_.size(), 1u);
    EXPECT_EQ(pickerStarts_[0], QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(find<QLabel>("rgbColorText")->text(), QStringLiteral("#336699"));

    answer_ = QColor(0xFF, 0x00, 0x00);
    QTest::mouseClick(swatch, Qt::LeftButton);
    // A fatal check, because the next line indexes the spy's first entry and would read past the
    // end if no signal had come.
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].value<QColor>(), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(swatch->color(), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(view_->color(), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(find<QLabel>("rgbColorText")->text(), QStringLiteral("#FF0000"));

    // The keyboard opens it too, starting from the colour now shown.
    answer_ = QColor(0x12, 0xAB, 0xEF);
    swatch->setFocus();
    QTest::keyClick(swatch, Qt::Key_Space);
    // The cancelled opening counts too, so the three are cancel, red and this one, and index 2 is
    // the keyboard's.
    ASSERT_EQ(pickerStarts_.size(), 3u);
    EXPECT_EQ(pickerStarts_[2], QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(find<QLabel>("rgbColorText")->text(), QStringLiteral("#12ABEF"));
}

TEST_F(RgbSettingsViewTest, ColourTextShowsTheBytesTheDeviceGets) {
    // A half component goes out as 0x80, and the text says so.
    view_->setColor(QColor::fromRgbF(0.5f, 0.0f, 1.0f));
    // 0.5 × 255 is 127.5, which rounds up to 128, or 0x80; cutting it off instead would show
    // #7F00FF.
    EXPECT_EQ(find<QLabel>("rgbColorText")->text(), QStringLiteral("#8000FF"));
}

// The slider is logarithmic and covers 1 to 255 ms, while the view can hold a delay outside that
// range. The thumb then rests at the nearer end, and the label and `delay()` still give the exact
// number.
TEST_F(RgbSettingsViewTest, SpeedSliderShowsTheStoredDelay) {
    auto* slider = find<LogSpeedSlider>("rgbSpeedSlider");
    auto* value = find<QLabel>("rgbSpeedValue");
    const struct {
        int delayMs;
        int tick;
        const char* text;
    } cases[] = {
        {500, LogSpeedSlider::kTicks, "500 ms"}, // the default, beyond the slider's end
        {0, 0, "0 ms"},                          // as a device may report it
        {1, 0, "1 ms"},
        {255, LogSpeedSlider::kTicks, "255 ms"},
        {16, LogSpeedSlider::kTicks / 2, "16 ms"},
    };
    // Created before the loop so that it listens through every `setDelay` call in the table.
    QSignalSpy chosen(view_.get(), &RgbSettingsView::delayChosen);
    for (const auto& c : cases) {
        view_->setDelay(c.delayMs);
        // One tick of slack allows for rounding on the log scale: ln 16 / ln 255 is about 0.5003,
        // so 16 ms lies almost exactly at the middle.
        EXPECT_NEAR(slider->value(), c.tick, 1) << c.delayMs;
        EXPECT_EQ(value->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(view_->delay(), c.delayMs);
    }
    EXPECT_EQ(chosen.count(), 0) << "a setter is not the person's choice";
}

// No delay is set first, so the test relies on the view starting at 500 ms, past the slider's
// right end. The steps build on one another, each starting from the value the last one left.
TEST_F(RgbSettingsViewTest, SpeedSliderEndsPickOneAnd255) {
    auto* slider = find<LogSpeedSlider>("rgbSpeedSlider");
    auto* value = find<QLabel>("rgbSpeedValue");
    QSignalSpy chosen(view_.get(), &RgbSettingsView::delayChosen);

    // Taking the thumb of the default 500 without moving it keeps 500.
    const QPoint thumb = thumbCentre(slider);
    // Press and release at the same point: the thumb already sits at the 255 end, so treating this
    // as a choice would turn 500 into 255.
    QTest::mousePress(slider, Qt::LeftButton, {}, thumb);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, thumb);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(value->text(), QStringLiteral("500 ms"));

    // Two slider widths is further than the thumb can travel, so the drag ends at the limit
    // wherever it began.
    dragThumb(slider, -2 * slider->width());
    // A drag may signal several times on its way, so the count is a lower bound and the last value
    // is the one compared.
    ASSERT_GE(chosen.count(), 1);
    EXPECT_EQ(chosen.last()[0].toInt(), 1);
    EXPECT_EQ(value->text(), QStringLiteral("1 ms"));

    dragThumb(slider, 2 * slider->width());
    EXPECT_EQ(chosen.last()[0].toInt(), 255);
    EXPECT_EQ(value->text(), QStringLiteral("255 ms"));
    EXPECT_EQ(view_->delay(), 255);

    // From the keyboard the delay moves in whole milliseconds.
    slider->setFocus();
    // Order matters, as each key acts on the previous result: 255 steps down to 254, Home gives 1,
    // Right 2, Page Up adds ten for 12, End gives 255, and Up stays there.
    const std::pair<Qt::Key, int> keys[] = {
        {Qt::Key_Left, 254},  {Qt::Key_Home, 1},  {Qt::Key_Right, 2},
        {Qt::Key_PageUp, 12}, {Qt::Key_End, 255}, {Qt::Key_Up, 255},
    };
    for (const auto& [key, expected] : keys) {
        QTest::keyClick(slider, key);
        EXPECT_EQ(view_->delay(), expected) << key;
        EXPECT_EQ(value->text(), QStringLiteral("%1 ms").arg(expected));
    }
    EXPECT_EQ(chosen.last()[0].toInt(), 255);
}

// While the thumb is held, a delay set by the program must not pull it from under the person's
// hand. Once it is released, the setter moves the slider again.
TEST_F(RgbSettingsViewTest, SetterWaitsWhileTheThumbIsHeld) {
    auto* slider = find<LogSpeedSlider>("rgbSpeedSlider");
    view_->setDelay(16);
    const QPoint thumb = thumbCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, thumb);
    // Read after the press, so the comparison below isolates what `setDelay` does from anything
    // the press itself might do.
    const int held = slider->value();
    view_->setDelay(255); // a read arriving mid-drag
    EXPECT_EQ(slider->value(), held);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, thumb);
    view_->setDelay(255);
    EXPECT_EQ(slider->value(), LogSpeedSlider::kTicks);
}

TEST_F(RgbSettingsViewTest, ModeAboveEightShowsEntryEightAndIsKept) {
    auto* box = find<QComboBox>("rgbModeBox");
    ASSERT_EQ(box->count(), 9);
    EXPECT_EQ(box->itemText(0), QStringLiteral("0  Off"));
    EXPECT_EQ(box->itemText(8), QStringLiteral("8  Breathing (Random Press)"));
    QSignalSpy chosen(view_.get(), &RgbSettingsView::modeChosen);

    // The box shows the mode clamped to entries 0 to 8, so 12 and 255 show 8 and -1 shows 0, while
    // `mode()` keeps the number it was given.
    const std::pair<int, int> shown[] = {{3, 3}, {12, 8}, {255, 8}, {-1, 0}, {8, 8}};
    for (const auto& [mode, entry] : shown) {
        view_->setMode(mode);
        EXPECT_EQ(box->currentIndex(), entry) << mode;
        EXPECT_EQ(view_->mode(), mode) << "handed back unchanged";
    }
    // Starts the picking from a mode that has no entry of its own, and the check after it covers
    // the setter calls of the loop as well.
    view_->setMode(12);
    EXPECT_EQ(chosen.count(), 0);

    // The person picks from the open list.
    box->showPopup();
    QAbstractItemView* list = box->view();
    // The click below is aimed with `visualRect`, so the popup has to be on screen first.
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    const QModelIndex second = list->model()->index(2, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(second).center());
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 2);
    EXPECT_EQ(view_->mode(), 2);

    // ... or steps with the keyboard.
    box->setFocus();
    // Down moves one entry on from the 2 just picked, hence 3.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(chosen.last()[0].toInt(), 3);
    EXPECT_EQ(view_->mode(), 3);

    // ... or has assistive technology select an entry of the closed list.
    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(box)->child(0)->child(6);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->actionInterface(), nullptr);
    // Selecting through the accessibility interface must reach the same signal and the same stored
    // mode as a mouse or keyboard choice.
    entry->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(chosen.last()[0].toInt(), 6);
    EXPECT_EQ(view_->mode(), 6);
    EXPECT_EQ(box->currentIndex(), 6);
    view_->setMode(1);
    EXPECT_EQ(chosen.last()[0].toInt(), 6) << "what the program shows is no choice";
}

// Unlike the delay and the mode, a brightness out of range is shown as the nearest limit: 0
// becomes 1 and 42 becomes 10.
TEST_F(RgbSettingsViewTest, BrightnessStaysWithinOneToTen) {
    auto* slider = find<QSlider>("rgbBrightnessSlider");
    auto* value = find<QLabel>("rgbBrightnessValue");
    EXPECT_EQ(slider->minimum(), 1);
    EXPECT_EQ(slider->maximum(), 10);
    const std::pair<int, int> shown[] = {{5, 5}, {0, 1}, {10, 10}, {42, 10}, {1, 1}};
    for (const auto& [level, expected] : shown) {
        view_->setBrightness(level);
        EXPECT_EQ(slider->value(), expected) << level;
        EXPECT_EQ(value->text(), QString::number(expected));
    }

    QSignalSpy chosen(view_.get(), &RgbSettingsView::brightnessChosen);
    // The loop ended at 1; a middle value leaves the thumb room to move, so the drag to the right
    // is a real change.
    view_->setBrightness(5);
    EXPECT_EQ(chosen.count(), 0);
    dragThumb(slider, 2 * slider->width());
    ASSERT_GE(chosen.count(), 1);
    EXPECT_EQ(chosen.last()[0].toInt(), 10);
    dragThumb(slider, -2 * slider->width());
    EXPECT_EQ(chosen.last()[0].toInt(), 1);
    EXPECT_EQ(value->text(), QStringLiteral("1"));
    slider->setFocus();
    // One step up from the minimum the last drag reached, giving 2.
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(chosen.last()[0].toInt(), 2);
    EXPECT_EQ(view_->brightness(), 2);
}

// The view starts out with no device, so the button is disabled before anything is set, and a
// click on it sends no request. `setNoDevice` switches it both ways.
TEST_F(RgbSettingsViewTest, SaveButtonWaitsForADevice) {
    auto* save = find<QPushButton>("rgbSaveButton");
    QSignalSpy requested(view_.get(), &RgbSettingsView::saveRequested);
    EXPECT_FALSE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(requested.count(), 0);

    view_->setNoDevice(false);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(requested.count(), 1);
    view_->setNoDevice(true);
    EXPECT_FALSE(save->isEnabled());
}

} // namespace
} // namespace pttkeys::test
