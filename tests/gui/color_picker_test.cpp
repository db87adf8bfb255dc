// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/assistive_input.h"
#include "color_picker_fixture.h"

#include <QAccessible>
#include <QImage>

namespace pttkeys::test {
namespace {

// The leftmost column of a widget's picture that differs from its top-left
// pixel: where its drawn text begins.
int firstInkColumn(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    // This works only while nothing is drawn in the top-left corner itself.
    const QRgb background = image.pixel(0, 0);
    // Columns form the outer loop, so the first differing pixel found is also the leftmost one.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != background)
                return x;
        }
    }
    // A picture of one plain colour gives its width, one past the last column.
    return image.width();
}

// One start colour with the texts the dialog must show for it: the fields in the order red, green,
// blue, and the whole readout line.
struct StartCase {
    QColor start;
    QStringList fields;
    QString readout;
};

TEST_F(ColorPickerTest, OpensOnTheStartColour) {
    // For #336699 the largest channel is 153, so V is 153/255 = 60%. The spread is 102, so S is
    // 102/153 = 67%, and the hue is 60 * (4 - 51/102) = 210.
    const StartCase cases[] = {
        {QColor(0x33, 0x66, 0x99), {"51", "102", "153"}, "#336699  H:210° S:67% V:60%"},
        {QColor(0xFF, 0x00, 0x00), {"255", "0", "0"}, "#FF0000  H:0° S:100% V:100%"},
        // Greys and black have no hue of their own: hue 0, marker at the top.
        {QColor(0x80, 0x80, 0x80), {"128", "128", "128"}, "#808080  H:0° S:0% V:50%"},
        {QColor(0, 0, 0), {"0", "0", "0"}, "#000000  H:0° S:0% V:0%"},
        // Transparency is dropped: the device lights opaque colours only.
        {QColor(0x12, 0x34, 0x56, 0x80), {"18", "52", "86"}, "#123456  H:210° S:79% V:34%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readout.toStdString());
        open(c.start);
        EXPECT_EQ(fieldTexts(), c.fields);
        EXPECT_EQ(readout(), c.readout);
        EXPECT_EQ(hueBar()->hue(), dialog_->hsv().hue);
        if (dialog_->hsv().hue == 0) {
            // At hue 0 the marker would be centred on the very edge, so it is held at the inset
            // instead.
            EXPECT_EQ(HueBarPainter::markerCentre(hueBar()->hue(), hueBar()->height()),
                      HueBarPainter::kMarkerInset);
        }
        QTest::mouseClick(part<QPushButton>("colorPickerConfirm"), Qt::LeftButton);
        ASSERT_EQ(picked_.size(), 1u);
        // qRgb sets alpha to 255, so the start colour with alpha 0x80 has to come back opaque.
        EXPECT_EQ(picked_.back().rgba(), qRgb(c.start.red(), c.start.green(), c.start.blue()));
        // Emptied so that the size check in the next round counts only that round's answer.
        picked_.clear();
        // dialog_ is a QPointer and turns null when the dialog is destroyed. Waiting here keeps
        // the old dialog from overlapping the next one.
        EXPECT_TRUE(QTest::qWaitFor([this] { return dialog_.isNull(); }));
    }
}

TEST_F(ColorPickerTest, HueBarEndsAreBothRed) {
    open(QColor(0x33, 0x66, 0x99));
    HueBarPainter* bar = hueBar();
    // Row 0 is the top edge itself, so the hue is exactly 0 and not merely close to it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 0));
    EXPECT_EQ(dialog_->hsv().hue, 0.0);
    EXPECT_EQ(square()->baseColor(), QColor(0xFF0000u));

    // Past the bottom edge: the bar keeps the drag and stops at 360.
    drag(bar, QPoint(bar->width() / 2, bar->height() / 2),
         QPoint(bar->width() / 2, bar->height() + 30));
    // 360 is kept as a value of its own and not wrapped to 0. Both give the same red, but wrapping
    // would make the marker jump from the bottom of the bar to the top.
    EXPECT_EQ(dialog_->hsv().hue, 360.0);
    EXPECT_EQ(square()->baseColor(), QColor(0xFF0000u));
    EXPECT_TRUE(readout().contains(QStringLiteral("H:360°")));
    EXPECT_EQ(HueBarPainter::markerCentre(360, bar->height()),
              bar->height() - HueBarPainter::kMarkerInset);
}

TEST_F(ColorPickerTest, SquareCornersGiveWhiteAndBlack) {
    open(QColor(0x33, 0x66, 0x99));
    SatBriPainter* sq = square();
    const int w = sq->width();
    const int h = sq->height();
    // The drags and marker positions below are worked out from this size, which the painter tests
    // use as well.
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 220);

    // Each corner by a drag past it: the last pixel row is not yet the edge.
    drag(sq, QPoint(2, 2), QPoint(-20, -20));
    EXPECT_EQ(preview(), QColor(0xFFFFFFu));
    EXPECT_EQ(fieldTexts(), (QStringList{"255", "255", "255"}));
    EXPECT_EQ(SatBriPainter::markerCentre(0, 1, sq->size()), QPointF(6, 6));

    const std::pair<QPoint, QPoint> bottomCorners[] = {{{2, h - 2}, {-20, h + 20}},
                                                       {{w - 2, h - 2}, {w + 20, h + 20}}};
    for (const auto& [from, to] : bottomCorners) {
        // Going back to white first puts the value at 1 again, so the 0 checked below must come
        // from this round's drag and not from the round before.
        drag(sq, QPoint(2, 2), QPoint(-20, -20));
        drag(sq, from, to);
        EXPECT_EQ(dialog_->hsv().value, 0.0);
        // With value 0 the saturation no longer matters, so the left and the right corner both
        // give black.
        EXPECT_EQ(preview(), QColor(0x000000u));
        EXPECT_EQ(fieldTexts(), (QStringList{"0", "0", "0"}));
    }
    EXPECT_EQ(SatBriPainter::markerCentre(1, 0, sq->size()), QPointF(w - 6, h - 6));
}

TEST_F(ColorPickerTest, TypedChannelsSteerTheColourButKeepTheirText) {
    open(QColor(0x33, 0x66, 0x99));
    type(0, QStringLiteral("abc"));
    // Text that is no number counts as 0 for its channel, and the other two channels keep 102 and
    // 153.
    EXPECT_EQ(preview(), QColor(0, 102, 153));
    EXPECT_EQ(field(0)->text(), QStringLiteral("abc"));

    type(1, QStringLiteral("999"));
    // A number above the range counts as 255, while the field goes on showing what was typed.
    EXPECT_EQ(preview(), QColor(0, 255, 153));
    EXPECT_EQ(field(1)->text(), QStringLiteral("999"));
    EXPECT_TRUE(readout().startsWith(QStringLiteral("#00FF99")));

    // With nothing to type, this only empties the field, and an empty field counts as 0.
    type(2, QString());
    EXPECT_EQ(preview(), QColor(0, 255, 0));

    // The next action that sets the colour writes all three fields again.
    QTest::mouseClick(part<QWidget>("colorPickerPreset1"), Qt::LeftButton);
    EXPECT_EQ(fieldTexts(), (QStringList{"239", "68", "68"}));
}

TEST_F(ColorPickerTest, AChannelSetThroughAssistiveTechnologySteersTheColour) {
    open(QColor(0x33, 0x66, 0x99));
    // No key is pressed here: the text arrives through the accessibility helper and must have the
    // same effect as typing. Green and blue stay at 102 and 153.
    setTextAccessibly(field(0), QStringLiteral("255"));
    EXPECT_EQ(preview(), QColor(255, 102, 153));
}

TEST_F(ColorPickerTest, EveryPresetIsPickedExactly) {
    open(QColor(0x33, 0x66, 0x99));
    // The swatches are found by number in their object names, and the same number indexes
    // presets(), so both must keep the same order.
    for (int index = 0; index < 16; ++index) {
        auto* swatch = part<QWidget>(QStringLiteral("colorPickerPreset%1").arg(index).toLatin1());
        QTest::mouseClick(swatch, Qt::LeftButton);
        EXPECT_EQ(preview(), ColorPickerDialog::presets()[static_cast<std::size_t>(index)])
            << index;
    }
    QTest::mouseClick(part<QPushButton>("colorPickerConfirm"), Qt::LeftButton);
    // Sixteen swatches were clicked but only one colour arrives: a click changes the preview, and
    // the callback waits for Confirm. The colour is that of the last swatch, number 15.
    ASSERT_EQ(picked_.size(), 1u);
    EXPECT_EQ(picked_[0], QColor(0xD1D5DBu));
}

TEST_F(ColorPickerTest, EveryWayOutButConfirmPicksNothing) {
    // The lambdas capture nothing, so they convert to plain function pointers and get the dialog
    // as their argument.
    const std::pair<const char*, void (*)(ColorPickerDialog*)> ways[] = {
        {"Cancel",
         [](ColorPickerDialog* d) {
             QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("colorPickerCancel")),
                               Qt::LeftButton);
         }},
        {"Escape", [](ColorPickerDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"close", [](ColorPickerDialog* d) { d->close(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        open(QColor(0x33, 0x66, 0x99));
        // The colour is changed first, so that there is a new choice which leaving must throw
        // away.
        QTest::mouseClick(part<QWidget>("colorPickerPreset2"), Qt::LeftButton);
        leave(dialog_);
        // Waiting until the dialog is gone means a callback made while it closes would still be
        // caught by the next check.
        EXPECT_TRUE(QTest::qWaitFor([this] { return dialog_.isNull(); }));
        EXPECT_TRUE(picked_.empty());
    }
}

TEST_F(ColorPickerTest, KeyboardMovesBothMarkers) {
    open(QColor(0x33, 0x66, 0x99)); // hue 210, saturation 67 %, value 60 %
    SatBriPainter* sq = square();
    sq->setFocus();
    QTest::keyClick(sq, Qt::Key_Right);
    QTest::keyClick(sq, Qt::Key_Up, Qt::ShiftModifier);
    // The start saturation is 102/153, about 0.667. One step right gives 0.68 and not 0.677, so a
    // step lands on a whole percent. Shift makes the step ten percent, taking value from 0.60 to
    // 0.70.
    EXPECT_DOUBLE_EQ(dialog_->hsv().saturation, 0.68);
    EXPECT_DOUBLE_EQ(dialog_->hsv().value, 0.70);
    // Seven of these steps already reach 0 from 0.70. The other three check that the value stops
    // there.
    for (int step = 0; step < 10; ++step)
        QTest::keyClick(sq, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(dialog_->hsv().value, 0.0);
    EXPECT_EQ(preview(), QColor(0, 0, 0));

    HueBarPainter* bar = hueBar();
    bar->setFocus();
    // Hue grows downwards along the bar, so Down adds one degree, 210 to 211, and Shift with Up
    // takes off ten, giving 201.
    QTest::keyClick(bar, Qt::Key_Down);
    EXPECT_EQ(dialog_->hsv().hue, 211.0);
    QTest::keyClick(bar, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(dialog_->hsv().hue, 201.0);
    QTest::keyClick(bar, Qt::Key_End);
    EXPECT_EQ(dialog_->hsv().hue, 360.0);
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_EQ(dialog_->hsv().hue, 0.0);
    // Arrow keys never leave the dialog: Escape still cancels.
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return dialog_.isNull(); }));
    EXPECT_TRUE(picked_.empty());
}

TEST_F(ColorPickerTest, AssistiveTechnologyReadsAndSetsTheMarkers) {
    open(QColor(0x33, 0x66, 0x99));
    // Qt keeps and owns the interfaces it returns here, so the test must not delete them.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(hueBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::Slider);
    EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Hue"));
    EXPECT_EQ(bar->text(QAccessible::Value), QStringLiteral("210°"));
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_EQ(bar->valueInterface()->maximumValue().toDouble(), 360.0);
    // Setting the value through the interface has to reach the dialog's own colour, just as a
    // click on the bar does.
    bar->valueInterface()->setCurrentValue(120.0);
    EXPECT_EQ(dialog_->hsv().hue, 120.0);

    QAccessibleInterface* sq = QAccessible::queryAccessibleInterface(square());
    ASSERT_NE(sq, nullptr);
    EXPECT_EQ(sq->text(QAccessible::Name), QStringLiteral("Saturation and brightness"));
    EXPECT_EQ(sq->text(QAccessible::Value), QStringLiteral("Saturation 67%, Brightness 60%"));
    // A value interface carries a single number, so the square offers its two axes as child
    // sliders, saturation first.
    ASSERT_EQ(sq->childCount(), 2);
    const char* axes[] = {"Saturation", "Brightness"};
    for (int index = 0; index < 2; ++index) {
        QAccessibleInterface* axis = sq->child(index);
        ASSERT_NE(axis, nullptr);
        // Parent and child must agree in both directions, since a screen reader walks the tree
        // either way.
        EXPECT_EQ(axis->parent(), sq);
        EXPECT_EQ(sq->indexOfChild(axis), index);
        EXPECT_EQ(axis->role(), QAccessible::Slider);
        EXPECT_EQ(axis->text(QAccessible::Name), QString::fromLatin1(axes[index]));
        ASSERT_NE(axis->valueInterface(), nullptr);
        // The sliders count in percent while the dialog holds fractions, so 25 must arrive as
        // 0.25.
        axis->valueInterface()->setCurrentValue(25.0);
    }
    EXPECT_DOUBLE_EQ(dialog_->hsv().saturation, 0.25);
    EXPECT_DOUBLE_EQ(dialog_->hsv().value, 0.25);
    EXPECT_EQ(sq->child(0)->valueInterface()->currentValue().toDouble(), 25.0);
}

TEST_F(ColorPickerTest, EveryControlIsNamed) {
    open(QColor(0x33, 0x66, 0x99));
    int controls = 0;
    for (QWidget* widget : dialog_->findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        ++controls;
        EXPECT_FALSE(widget->objectName().isEmpty()) << widget->metaObject()->className();
        // What assistive technology reads, which for a label is its text.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << widget->objectName().toStdString();
    }
    // The sum is 23. It is a lower bound, so other widgets that take focus may be added without
    // changing it.
    EXPECT_GE(controls, 2 + 3 + 16 + 2); // square, bar, fields, presets, buttons
    EXPECT_EQ(field(1)->accessibleName(), QStringLiteral("Green"));
    EXPECT_EQ(part<QWidget>("colorPickerPreset0")->accessibleName(), QStringLiteral("#FFFFFF"));
}

TEST_F(ColorPickerTest, RightToLeftKeepsTheColourSpaceUnmirrored) {
    // Set before the dialog opens, so that it is laid out in this direction from the start.
    // TearDown sets it back for the next test.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    open(QColor(0x33, 0x66, 0x99));
    SatBriPainter* sq = square();
    HueBarPainter* bar = hueBar();
    // The square stays left of the bar, although a mirrored row would swap them.
    EXPECT_LT(sq->mapTo(dialog_, QPoint(0, 0)).x(), bar->mapTo(dialog_, QPoint(0, 0)).x());
    // Column 1 of 400 is a saturation of 0.0025. If the square were mirrored, it would be close to
    // 1.
    QTest::mouseClick(sq, Qt::LeftButton, {}, QPoint(1, sq->height() / 2));
    EXPECT_LT(dialog_->hsv().saturation, 0.01); // white is on the left

    // Texts start on the right, Latin and Chinese ones too; the buttons end
    // on the left.
    for (const char* name : {"colorPickerTitle", "colorPickerReadout"}) {
        auto* label = part<QLabel>(name);
        EXPECT_GT(firstInkColumn(label), label->width() / 2) << name;
    }
    // In a left-to-right layout Confirm is the rightmost button, so here it has to come before
    // Cancel.
    EXPECT_LT(part<QWidget>("colorPickerConfirm")->mapTo(dialog_, QPoint(0, 0)).x(),
              part<QWidget>("colorPickerCancel")->mapTo(dialog_, QPoint(0, 0)).x());
}

TEST_F(ColorPickerTest, AnswerSourceStandsInForThePerson) {
    std::vector<QColor> starts;
    // With a source set, showColorPicker opens no dialog and returns null, and the callback has
    // already run when it returns. The source is given the start colour.
    ColorPickerDialog::setAnswerSource([&](const QColor& start) -> std::optional<QColor> {
        starts.push_back(start);
        return QColor(0x12, 0x34, 0x56, 0x40);
    });
    EXPECT_EQ(showColorPicker(nullptr, QColor(0xABCDEFu),
                              [this](const QColor& c) { picked_.push_back(c); }),
              nullptr);
    ASSERT_EQ(picked_.size(), 1u);
    // The answer had alpha 0x40. It goes through the same rule as a colour picked by hand and
    // comes out opaque.
    EXPECT_EQ(picked_[0].rgba(), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(starts, std::vector<QColor>{QColor(0xABCDEFu)});

    // An empty optional stands for a cancelled dialog: the callback is not called, and picked_
    // still holds just the first answer.
    ColorPickerDialog::setAnswerSource([](const QColor&) { return std::optional<QColor>(); });
    showColorPicker(nullptr, QColor(0xABCDEFu), [this](const QColor& c) { picked_.push_back(c); });
    EXPECT_EQ(picked_.size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace pttkeys::test
