// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "support/hex_bytes.h"
#include "ui/dialogs/color_picker/color_picker_dialog.h"
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <vector>

namespace pttkeys::test {
namespace {

using Commands = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

// Puts 04 in front of the bytes given, so in a full frame index 3 holds AA or BB and index 4 the
// command byte. The checks below that index into a frame rely on this layout.
std::vector<std::uint8_t> onWire(const char* frame) {
    return hexBytes(std::string("04 ") + frame, 65);
}

// The home screen with the lighting tabs, the colour picker answered through
// its seam (nothing in `answer_` means "Cancel").
class LightingPanelsTest : public HomeViewTest {
protected:
    // The lambda reads `answer_` each time the picker is asked, not when it is installed. A test
    // can therefore change the answer between two clicks.
    void SetUp() override {
        HomeViewTest::SetUp();
        ColorPickerDialog::setAnswerSource([this](const QColor&) { return answer_; });
    }
    // The answer source is static and captures this fixture, so it must be cleared before the
    // fixture goes away. Otherwise a later picker would call into a destroyed object.
    void TearDown() override {
        ColorPickerDialog::setAnswerSource({});
        HomeViewTest::TearDown();
    }

    // Brings up the English screen with one attached device and opens `tab`. The wait comes before
    // the clearing, so the frames of the scan and of opening the tab are dropped and `received()`
    // then holds only what the test itself causes. The idle check is an EXPECT because gtest's
    // ASSERT macros cannot be used in a function that returns a value.
    std::shared_ptr<emulator::MultiButtonDevice> connect(const char* tab) {
        start(QStringLiteral("en"));
        auto firmware = emulated_->attachMultiButton();
        emulated_->scan();
        click(tab);
        EXPECT_TRUE(emulated_->waitIdle());
        firmware->clearReceived();
        return firmware;
    }

    QString text(const char* label) { return find<QLabel>(label)->text(); }

    // Empty at the start of each test, so a swatch clicked before a test sets it counts as
    // cancelled.
    std::optional<QColor> answer_;
};

TEST_F(LightingPanelsTest, RgbTabShowsTheButtonsLightAndSavesIt) {
    start(QStringLiteral("en"));
    auto firmware = emulated_->attachMultiButton();
    auto settings = firmware->working();
    // Mode 9, brightness 0 and delay 0 are edge values, set before the scan so that the screen
    // reads them from the device. They are shown as list entry 8, "1" and "0 ms", and the save
    // below sends them as 09, 01 and 00 01. Index 1 here, `keyChip_1` and the 01 after each
    // command byte all mean the same button.
    settings.buttons[1].lighting = {
        .mode = 9, .colour = {0x33, 0x66, 0x99}, .brightness = 0, .delayMs = 0};
    firmware->setWorking(settings);
    emulated_->scan();
    click("keyChip_1");
    click("tabRgbSettings");
    ASSERT_TRUE(emulated_->waitIdle());
    settle();

    auto* mode = find<QComboBox>("rgbModeBox");
    EXPECT_EQ(mode->currentIndex(), 8) << "a mode above 8 shows the last entry";
    EXPECT_EQ(text("rgbColorText"), QStringLiteral("#336699"));
    EXPECT_EQ(text("rgbBrightnessValue"), QStringLiteral("1"));
    EXPECT_EQ(text("rgbSpeedValue"), QStringLiteral("0 ms"));
    EXPECT_EQ(find<QSlider>("rgbSpeedSlider")->value(), 0) << "thumb at the left end";

    // Cancel leaves the colour; Confirm takes the picked one.
    click("rgbColorSwatch");
    EXPECT_EQ(text("rgbColorText"), QStringLiteral("#336699"));
    answer_ = QColor(0xFF, 0x00, 0x00);
    click("rgbColorSwatch");
    EXPECT_EQ(text("rgbColorText"), QStringLiteral("#FF0000"));
    // The label alone would not prove that the pick reached the state the save is built from, so
    // the controller is asked as well.
    EXPECT_EQ(controller().keyLighting().rgbColor().toBytes(), (protocol::RgbBytes{0xFF, 0, 0}));

    firmware->clearReceived();
    click("rgbSaveButton");
    ASSERT_TRUE(emulated_->waitIdle());
    // The save's own frames, the store, then the four values read back.
    const auto sent = firmware->received();
    // Indexes 0 to 3 carry mode, colour, brightness and delay, index 4 is the store command, and
    // the four reads fill 6 to 9. The size must be asserted first, since the lines below index
    // into the list.
    ASSERT_EQ(sent.size(), 10u);
    for (std::size_t i = 6; i < sent.size(); ++i)
        EXPECT_EQ(sent[i][3], 0xBB) << "a read";
    EXPECT_EQ(sent[0], onWire("72 73 AA 14 01 09")) << "the unknown mode goes back as it came";
    EXPECT_EQ(sent[1], onWire("72 73 AA 15 01 FF 00 00"));
    EXPECT_EQ(sent[2], onWire("72 73 AA 1B 01 01"));
    // The delay takes two bytes after the button number, high byte first: 00 01 is 1.
    EXPECT_EQ(sent[3], onWire("72 73 AA 16 01 00 01")) << "a delay of 0 goes out as 1";
    EXPECT_EQ(sent[4], onWire("72 73 AA B0"));
    CustomSnackBar* bar = currentSnackBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), QStringLiteral("Settings saved successfully!"));
    EXPECT_EQ(bar->color(), MyStyles::success());
}

TEST_F(LightingPanelsTest, RgbTabEditsReachTheFeature) {
    auto firmware = connect("tabRgbSettings");
    auto* mode = find<QComboBox>("rgbModeBox");
    mode->setFocus();
    // The drop-down takes the keyboard like a person would use it.
    QTest::keyClick(mode, Qt::Key_Down);
    // One Down press moves one entry on, and an entry's index equals its mode, so a device mode of
    // 3 would give 4. This needs a starting mode below the last entry, 8.
    EXPECT_EQ(controller().keyLighting().rgbMode(),
              firmware->working().buttons[0].lighting.mode + 1);
    // Each entry's text begins with its own index and two spaces, as in "4  Always On (Fixed)".
    EXPECT_TRUE(mode->currentText().startsWith(QStringLiteral("%1  ").arg(mode->currentIndex())));

    auto* brightness = find<QSlider>("rgbBrightnessSlider");
    brightness->setFocus();
    QTest::keyClick(brightness, Qt::Key_End);
    EXPECT_EQ(controller().keyLighting().rgbBrightness(), 10);
    EXPECT_EQ(text("rgbBrightnessValue"), QStringLiteral("10"));

    auto* speed = find<QSlider>("rgbSpeedSlider");
    speed->setFocus();
    // The slider's lowest choice is 1 ms. A delay of 0 is displayed when the device reports it,
    // but cannot be chosen here.
    QTest::keyClick(speed, Qt::Key_Home);
    EXPECT_EQ(controller().keyLighting().rgbDelay(), 1);
    EXPECT_EQ(text("rgbSpeedValue"), QStringLiteral("1 ms"));
    QTest::keyClick(speed, Qt::Key_End);
    EXPECT_EQ(controller().keyLighting().rgbDelay(), 255);
    EXPECT_TRUE(firmware->received().empty()) << "nothing goes out before the save";
}

TEST_F(LightingPanelsTest, SavesThatFailShowTheRedToast) {
    struct Case {
        const char* tab;
        const char* button;
    } cases[] = {{"tabRgbSettings", "rgbSaveButton"}, {"tabSystemRgb", "systemRgbWriteAllButton"}};
    // Each pass builds its own screen and device and drops both at the end, so the second tab does
    // not meet the first one's toast or fault setting.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto firmware = connect(c.tab);
        // Set only after `connect` has finished, so the scan and the first reads succeed and the
        // fault hits the save alone.
        firmware->setFaults({.failWrites = true});
        click(c.button);
        ASSERT_TRUE(emulated_->waitIdle());
        CustomSnackBar* bar = currentSnackBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->text(), QStringLiteral("Save settings failed!"));
        EXPECT_EQ(bar->color(), MyStyles::failure());
        view_.reset();
        emulated_.reset();
    }
}

TEST_F(LightingPanelsTest, SystemRgbRowsPickUploadAndWriteAll) {
    auto firmware = connect("tabSystemRgb");
    // The device cannot report the colours: the line under the heading
    // follows where the shown ones come from.
    const auto originSays = [this](const char* words) {
        // Polls until the words appear, because the line may change some time after the action
        // that causes it. Only a fragment is compared, and the callers print the whole label on
        // failure.
        return QTest::qWaitFor(
            [&] { return text("systemRgbOrigin").contains(QLatin1String(words)); });
    };
    EXPECT_TRUE(originSays("they are not known")) << text("systemRgbOrigin").toStdString();
    answer_ = QColor(0xFF, 0xFF, 0xFF);
    click("chargingRgbSwatch");
    EXPECT_EQ(text("chargingRgbText"), QStringLiteral("#FFFFFF"));
    EXPECT_TRUE(originSays("chosen here are not yet written"))
        << text("systemRgbOrigin").toStdString();
    EXPECT_EQ(controller().systemRgb().systemRgb().chargingRgb, 0xFFFFFFu);
    // Emptying the answer turns the next pick into a Cancel, so the blue row must keep the colour
    // it had.
    answer_.reset();
    click("btRgbSwatch");
    EXPECT_EQ(text("btRgbText"), QStringLiteral("#0000FF")) << "Cancel changes nothing";
    EXPECT_TRUE(firmware->received().empty()) << "picking sends nothing";

    click("chargingRgbUpload");
    ASSERT_TRUE(emulated_->waitIdle());
    // Exactly one frame goes out: the charging row's command 19 and three colour bytes. No B0
    // follows, which matches the toast's "not stored yet".
    EXPECT_EQ(firmware->received(), (std::vector<protocol::Bytes>{onWire("72 73 AA 19 FF FF FF")}));
    // A row's upload says what it sent, and that it is not stored yet.
    ASSERT_NE(currentSnackBar(), nullptr);
    EXPECT_EQ(currentSnackBar()->text(),
              QStringLiteral("Charging: colour #FFFFFF sent to the device. It is not stored yet: "
                             "\"Write All\" stores it."));

    firmware->clearReceived();
    click("systemRgbWriteAllButton");
    ASSERT_TRUE(emulated_->waitIdle());
    // Which device this is is asked first: the colours are kept for it.
    EXPECT_EQ(EmulatedController::commands(*firmware), (Commands{{0xBB, 0x03},
                                                                 {0xAA, 0x17},
                                                                 {0xAA, 0x18},
                                                                 {0xAA, 0x19},
                                                                 {0xAA, 0x1A},
                                                                 {0xAA, 0xB0},
                                                                 {0xAA, 0xB0}}));
    // Flash is checked rather than the working settings, which proves that the store took effect.
    // Charging is command 19, the third of 17 to 1A, hence index 2.
    EXPECT_EQ(firmware->flash().statusColours[2], (emulator::Rgb{0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(originSays("this tool last wrote")) << text("systemRgbOrigin").toStdString();
    CustomSnackBar* bar = currentSnackBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), QStringLiteral("Settings saved successfully!"));
}

TEST_F(LightingPanelsTest, WithoutADeviceUploadsAreQueuedAndSayTheyFailedAndSavesAreOff) {
    start(QStringLiteral("en"));
    controller().chooseProduct(6); // the product menu: the tabbed layout, no device
    settle();
    click("tabSystemRgb");
    settle();
    // Saving needs a device, so both save buttons are off, while a single row's upload below stays
    // clickable and reports its failure by toast.
    EXPECT_FALSE(find("systemRgbWriteAllButton")->isEnabled());
    click("tabRgbSettings");
    settle();
    EXPECT_FALSE(find("rgbSaveButton")->isEnabled());
    click("tabSystemRgb");
    settle();

    QWidget* upload = find("usbRgbUpload");
    ASSERT_TRUE(upload->isEnabled());
    QTest::mouseClick(upload, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return controller().isIdle(); }));
    settle();
    ASSERT_NE(currentSnackBar(), nullptr);
    EXPECT_EQ(currentSnackBar()->text(), QStringLiteral("Sending the colour failed!"));
    // A failed upload leaves the shown colour as it was.
    EXPECT_EQ(text("usbRgbText"), QStringLiteral("#00FF00"));
}

} // namespace
} // namespace pttkeys::test
