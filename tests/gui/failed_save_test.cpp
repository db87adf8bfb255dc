// SPDX-License-Identifier: GPL-3.0-or-later
// A panel's save that does not reach the device's flash keeps what the
// person edited, and its marks, and says it failed; the same save once the
// device takes it stores exactly that edit.
#include "ui/theme/my_styles.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"
#include "unsaved_edits_fixture.h"

#include <atomic>
#include <functional>

namespace pttkeys::test {
namespace {

constexpr std::uint8_t kStoreToFlash = 0xB0;

// While refusing, ignores `command` (sent twice) and lets the second copy
// fail in the HID layer: the tool sees the frame not go out, and the device
// keeps nothing of it.
class RefusingDevice : public emulator::MultiButtonDevice {
public:
    explicit RefusingDevice(std::uint8_t command) : command_(command) {}
    void setRefusing(bool refusing) {
        refusing_ = refusing;
        setFaults({});
    }

protected:
    std::vector<emulator::Bytes> handleFrame(const emulator::Bytes& frame) override {
        if (!refusing_ || frame[2] != 0xAA || frame[3] != command_)
            return MultiButtonDevice::handleFrame(frame);
        setFaults({.failWrites = true});
        return {};
    }

private:
    std::uint8_t command_;
    std::atomic<bool> refusing_ = false;
};

struct FailedSave {
    const char* name;
    const char* tab;
    bool perButton; // marks Key 1's chip too
    std::function<void(HomeController&)> edit;
    const char* saveButton;
    // The frame the device refuses: the store, or the write of a setting the
    // device keeps as it is written.
    std::uint8_t refusedCommand;
    std::function<bool(const emulator::MultiButtonDevice&)> holdsEdit;
};

const FailedSave kFailedSaves[] = {
    {"lighting", "tabRgbSettings", true,
     [](HomeController& home) {
         home.keyLighting().setRgbColor(RgbColor::fromBytes({0x12, 0x34, 0x56}));
     },
     "rgbSaveButton", kStoreToFlash,
     [](const emulator::MultiButtonDevice& device) {
         return device.flash().buttons[1].lighting.colour == emulator::Rgb{0x12, 0x34, 0x56};
     }},
    {"loop interval", "tabKeyConfig", true,
     [](HomeController& home) {
         home.keyModeConfig().setMacroLoopIntervalFromText(QStringLiteral("250"));
     },
     "keyModeSaveButton", kStoreToFlash,
     [](const emulator::MultiButtonDevice& device) {
         return device.flash().buttons[1].loopInterval == 250u;
     }},
    {"macro step", "tabMacroEditor", true,
     [](HomeController& home) { home.macroConfig().addPressMacroEntry(); }, "macroSaveButton",
     kStoreToFlash,
     [](const emulator::MultiButtonDevice& device) {
         return device.flash().buttons[1].macroSlots[0].reportId == 6;
     }},
    {"status colour", "tabSystemRgb", false,
     [](HomeController& home) { home.systemRgb().setColor(&SystemRgbConfig::usbRgb, 0x123456); },
     "systemRgbWriteAllButton", kStoreToFlash,
     [](const emulator::MultiButtonDevice& device) {
         return device.flash().statusColours[1] == emulator::Rgb{0x12, 0x34, 0x56};
     }},
    {"auto-shutdown", "tabDevice", false,
     [](HomeController& home) {
         home.deviceSettings().setAutoShutdownFromText(QStringLiteral("300"));
     },
     "autoShutdownSaveButton", 0x1C,
     [](const emulator::MultiButtonDevice& device) {
         return device.flash().autoShutdownSeconds == 300;
     }},
};

class FailedSaveTest : public UnsavedEditsTest {
protected:
    // Waits for the toast that says `text` in `color`.
    ::testing::AssertionResult toastSays(const char* text, const QColor& color) {
        const bool shown = QTest::qWaitFor([&] {
            const CustomSnackBar* bar = currentSnackBar();
            return bar && bar->text() == QLatin1String(text) && bar->color() == color;
        });
        if (shown)
            return ::testing::AssertionSuccess();
        const CustomSnackBar* bar = currentSnackBar();
        return ::testing::AssertionFailure()
               << "toast: " << (bar ? bar->text().toStdString() : std::string("none"));
    }
    bool marksShown(const FailedSave& save) {
        return marked(save.tab) && (!save.perButton || marked("keyChip_1"));
    }
};

TEST_F(FailedSaveTest, AStoreThatFailsKeepsTheEditAndItsMarksAndSaysSo) {
    for (const FailedSave& save : kFailedSaves) {
        SCOPED_TRACE(save.name);
        start(QStringLiteral("en"));
        auto firmware = std::make_shared<RefusingDevice>(save.refusedCommand);
        emulated_->backend().attach({.firmware = firmware});
        // A work mode that loops, so the loop interval is written.
        emulator::MultiButtonSettings settings = firmware->working();
        settings.buttons[1].keyMode = 3;
        firmware->setWorking(settings);
        firmware->setFlash(settings);
        emulated_->scan();
        click("keyChip_1");
        click(save.tab);
        settle();
        save.edit(controller());
        settle();
        ASSERT_TRUE(marksShown(save));

        firmware->setRefusing(true);
        firmware->clearReceived();
        click(save.saveButton);
        settle();
        EXPECT_TRUE(toastSays("Save settings failed!", MyStyles::failure()));
        if (save.refusedCommand == kStoreToFlash) {
            // The writes before the store went out, and the save still failed.
            EXPECT_FALSE(firmware->receivedFrames().empty());
            EXPECT_FALSE(save.holdsEdit(*firmware));
        }
        EXPECT_TRUE(marksShown(save));
        EXPECT_TRUE(controller().anyUnsavedEdits());

        // The edit kept is the one that is stored once the device takes it.
        firmware->setRefusing(false);
        click(save.saveButton);
        settle();
        EXPECT_TRUE(toastSays("Settings saved successfully!", MyStyles::success()));
        EXPECT_TRUE(save.holdsEdit(*firmware));
        EXPECT_FALSE(marked(save.tab));
        EXPECT_FALSE(marked("keyChip_1"));
        view_.reset();
        emulated_.reset();
    }
}

} // namespace
} // namespace pttkeys::test
