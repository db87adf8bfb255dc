// SPDX-License-Identifier: GPL-3.0-or-later
#include "lighting_view_fixture.h"
#include "ui/panels/system_rgb/system_rgb_view.h"
#include "ui/widgets/glowing_swatch_button.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace pttkeys::test {
namespace {

using SystemRgbViewTest = LightingViewTest<SystemRgbView>;
using Light = SystemRgbView::Light;

// Checks a SystemRgbView with four colour rows: its starting colours and labels, the note on where
// the colours come from, the colour picker, and the upload and write-all buttons. Widgets are
// found by object name, built from these row names plus a suffix, and signals are counted with
// QSignalSpy. The picker is answered by the fixture: a test sets answer_ before a click and reads
// pickerStarts_ after it. A position in this array is also used as a Light value, so the order
// here must match that enum.
const char* const kRowNames[] = {"btRgb", "usbRgb", "chargingRgb", "fullChargeRgb"};

// Gives the object name of one widget in a row: part(2, "Text") is "chargingRgbText". A Light
// converts to int here without a cast, so callers pass either; the row indexes the array directly
// and must be 0 to 3.
QString part(int row, const char* suffix) {
    return QString::fromLatin1(kRowNames[row]) + QString::fromLatin1(suffix);
}

TEST_F(SystemRgbViewTest, StartsFromTheDeviceDefaults) {
    const char* texts[] = {"#0000FF", "#00FF00", "#FF0000", "#00FF00"};
    const char* labels[] = {"Bluetooth Connected", "USB Connected", "Charging", "Fully Charged"};
    for (int row = 0; row < SystemRgbView::kLightCount; ++row) {
        const QString text = QString::fromLatin1(texts[row]);
        EXPECT_EQ(view_->findChild<QLabel*>(part(row, "Text"))->text(), text);
        EXPECT_EQ(view_->findChild<QLabel*>(part(row, "Label"))->text(),
                  QString::fromLatin1(labels[row]));
        // QColor parses the same string the label shows, so text and swatch are held to one value.
        EXPECT_EQ(view_->findChild<GlowingSwatchButton*>(part(row, "Swatch"))->color(),
                  QColor(text));
    }
}

// The device cannot report these colours: the line under the heading says
// where the shown ones come from, and nothing else does.
TEST_F(SystemRgbViewTest, SaysWhereTheColoursComeFrom) {
    const std::pair<SystemRgbView::Origin, const char*> cases[] = {
        {SystemRgbView::Origin::unknown, "The device cannot report these colours, and this tool "
                                         "has not written any to it: they are not known."},
        {SystemRgbView::Origin::written, "The device cannot report these colours: shown are the "
                                         "ones this tool last wrote to it."},
        {SystemRgbView::Origin::chosen, "The device cannot report these colours, and the ones "
                                        "chosen here are not yet written to it."},
    };
    // Has to run before the loop, whose first pass sets the unknown origin itself and would hide a
    // wrong starting state.
    EXPECT_EQ(find<QLabel>("systemRgbOrigin")->text(), QString::fromUtf8(cases[0].second))
        << "a new view knows nothing of the device";
    for (const auto& [origin, text] : cases) {
        view_->setOrigin(origin);
        EXPECT_EQ(find<QLabel>("systemRgbOrigin")->text(), QString::fromUtf8(text));
    }
    // The three texts share the searched phrase. Comparing the whole list of names fails both when
    // a second label carries the note and when none does.
    QStringList notes;
    for (const QLabel* label : view_->findChildren<QLabel*>())
        if (label->text().contains(QStringLiteral("report these colours")))
            notes << label->objectName();
    EXPECT_EQ(notes, QStringList{QStringLiteral("systemRgbOrigin")});
}

TEST_F(SystemRgbViewTest, PickerAnswerChangesOnlyItsRow) {
    QSignalSpy chosen(view_.get(), &SystemRgbView::colorChosen);
    auto* swatch = view_->findChild<GlowingSwatchButton*>(part(Light::Charging, "Swatch"));
    auto* text = view_->findChild<QLabel*>(part(Light::Charging, "Text"));

    answer_.reset(); // "Cancel"
    QTest::mouseClick(swatch, Qt::LeftButton);
    // Even a cancelled picker must have been opened with the row's current colour. This is an
    // ASSERT because the next line indexes the vector.
    ASSERT_EQ(pickerStarts_.size(), 1u);
    EXPECT_EQ(pickerStarts_[0], QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(text->text(), QStringLiteral("#FF0000"));

    answer_ = QColor(0xFF, 0xFF, 0xFF);
    QTest::mouseClick(swatch, Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].value<Light>(), Light::Charging);
    // The colour travels as 0xRRGGBB without alpha: white is 0xFFFFFF, not the 0xFFFFFFFF that
    // QColor::rgb() returns.
    EXPECT_EQ(chosen[0][1].value<std::uint32_t>(), 0xFFFFFFu);
    EXPECT_EQ(text->text(), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(view_->color(Light::Charging), 0xFFFFFFu);
    EXPECT_EQ(view_->color(Light::Bluetooth), 0x0000FFu);

    // A colour set from code updates the text but is not reported as chosen, so the count stays at
    // 1. The value also shows that each channel keeps its leading zero.
    view_->setColor(Light::Usb, 0x0A0B0C);
    EXPECT_EQ(view_->findChild<QLabel*>(part(Light::Usb, "Text"))->text(),
              QStringLiteral("#0A0B0C"));
    EXPECT_EQ(chosen.count(), 1);
}

TEST_F(SystemRgbViewTest, UploadButtonsWorkWithoutADevice) {
    QSignalSpy uploads(view_.get(), &SystemRgbView::uploadRequested);
    QSignalSpy chosen(view_.get(), &SystemRgbView::colorChosen);
    for (int row = 0; row < SystemRgbView::kLightCount; ++row) {
        auto* upload = view_->findChild<QToolButton*>(part(row, "Upload"));
        ASSERT_NE(upload, nullptr);
        EXPECT_TRUE(upload->isEnabled());
        QTest::mouseClick(upload, Qt::LeftButton);
        // The spy collects over the whole loop: after row 0 it holds one signal, after row 3 four,
        // and the last one belongs to the row just clicked.
        ASSERT_EQ(uploads.count(), row + 1);
        EXPECT_EQ(uploads.last()[0].value<Light>(), static_cast<Light>(row));
    }
    // An upload request neither opens the picker nor changes a shown colour.
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_TRUE(pickerStarts_.empty());
    EXPECT_EQ(view_->color(Light::Bluetooth), 0x0000FFu);
}

TEST_F(SystemRgbViewTest, WriteAllWaitsForADevice) {
    auto* writeAll = find<QPushButton>("systemRgbWriteAllButton");
    QSignalSpy requested(view_.get(), &SystemRgbView::writeAllRequested);
    EXPECT_FALSE(writeAll->isEnabled());
    // A disabled button swallows the click, so no request may arrive.
    QTest::mouseClick(writeAll, Qt::LeftButton);
    EXPECT_EQ(requested.count(), 0);

    view_->setNoDevice(false);
    QTest::mouseClick(writeAll, Qt::LeftButton);
    EXPECT_EQ(requested.count(), 1);
    for (int row = 0; row < SystemRgbView::kLightCount; ++row)
        EXPECT_TRUE(view_->findChild<QToolButton*>(part(row, "Upload"))->isEnabled());
}

} // namespace
} // namespace pttkeys::test
