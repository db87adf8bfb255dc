// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/tab.h"
#include "support/connected_device.h"
#include "support/emulated_controller.h"
#include "support/log_capture.h"
#include "support/macro_entry_printer.h"

#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

using namespace pttkeys;
using namespace pttkeys::test;
using protocol::MacroEntry;

namespace {

using Toast = std::pair<QString, ToastKind>;

struct Connected : ConnectedDevice {
    MacroConfig& macros() { return rig->macroConfig(); }

    // Slot numbers of the macro frames the device received with `direction`.
    std::vector<int> slotsSent(std::uint8_t direction) const {
        std::vector<int> out;
        for (const auto& frame : frames(direction, 0x13))
            out.push_back(frame[5]);
        return out;
    }
};

constexpr std::uint8_t kWrite = 0xAA;
constexpr std::uint8_t kRead = 0xBB;

// Three press and two release steps of different kinds, as the editor keeps
// them (each at its kind's full data length), added to the current button's
// lists once they are read, as the editor allows.
void addSteps(Connected& device) {
    MacroConfig& macros = device.macros();
    if (!macros.canEdit(device.rig->currentButton())) {
        EXPECT_TRUE(device.rig.run(macros.readMacroData(device.rig->currentButton())));
    }
    const std::vector<MacroEntry> press{
        MacroEntry(0, 6, 8, 1000, {1, 0, 6, 25, 0, 0, 0, 0}),
        MacroEntry(0, 7, 4, 20, {1, 10, 20, 1}),
        MacroEntry(0, 5, 2, 4294967295LL, {0xE9, 0}),
    };
    const std::vector<MacroEntry> release{
        MacroEntry(0, 3, 6, 10, {0, 0, 0x40, 0, 0x20, 0}),
        MacroEntry(0, 4, 3, 55, {1, 2, 255}),
    };
    for (std::size_t i = 0; i < press.size(); ++i) {
        macros.addPressMacroEntry();
        macros.editPressMacroEntry(static_cast<int>(i), press[i]);
    }
    for (std::size_t i = 0; i < release.size(); ++i) {
        macros.addReleaseMacroEntry();
        macros.editReleaseMacroEntry(static_cast<int>(i), release[i]);
    }
}

std::vector<int> indexes(const std::vector<MacroEntry>& entries) {
    std::vector<int> out;
    for (const MacroEntry& entry : entries)
        out.push_back(entry.index);
    return out;
}

} // namespace

TEST(MacroTransfer, WritesClearingFrameThenNumberedStepsAndReadsThemBack) {
    Connected device;
    device.rig->currentButton.set(2);
    addSteps(device);
    EXPECT_TRUE(device.rig.run(device.macros().writeAllMacroData(device.rig->currentButton())));
    // Numbered after their list positions by the write.
    const auto written = device.macros().pressMacroEntries();
    const auto writtenRelease = device.macros().releaseMacroEntries();
    EXPECT_EQ(device.slotsSent(kWrite), (std::vector<int>{16, 0, 1, 2, 8, 9}));
    EXPECT_EQ(device.toasts,
              (std::vector<Toast>{{"Macro settings written successfully!", ToastKind::success}}));
    const auto frames = device.firmware->receivedFrames();
    for (const auto& frame : frames)
        EXPECT_EQ(frame[4], 2) << "every frame for the button being edited";
    EXPECT_EQ(device.firmware->working().buttons[2].macroSlots[8].reportId, 3);

    // The device now holds what was written: the read asks up to the first
    // empty slot of each list and gives the same steps back.
    device.firmware->clearReceived();
    EXPECT_TRUE(device.rig.run(device.macros().readMacroData(device.rig->currentButton())));
    EXPECT_EQ(device.slotsSent(kRead), (std::vector<int>{0, 1, 2, 3, 8, 9, 10}));
    EXPECT_EQ(indexes(device.macros().pressMacroEntries()), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(indexes(device.macros().releaseMacroEntries()), (std::vector<int>{8, 9}));
    EXPECT_EQ(device.macros().pressMacroEntries(), written);
    EXPECT_EQ(device.macros().releaseMacroEntries(), writtenRelease);
}

TEST(MacroTransfer, ReadSkipsSlotsWithoutAGoodAnswerAndAsksForEverySlot) {
    // A reply that does not answer this read (bad status, another command)
    // skips its slot; the read goes on, so every slot of both lists is asked.
    // With no slot answered, the read failed.
    const emulator::Faults faults[] = {{.badStatus = true}, {.wrongCommand = true}};
    for (const emulator::Faults& fault : faults) {
        Connected device;
        addSteps(device);
        ASSERT_TRUE(device.rig.run(device.macros().writeAllMacroData(device.rig->currentButton())));
        device.firmware->clearReceived();
        device.firmware->setFaults(fault);
        const auto written = device.macros().pressMacroEntries();
        EXPECT_FALSE(device.rig.run(device.macros().readMacroData(device.rig->currentButton())))
            << "no slot answered";
        std::vector<int> all(16);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(device.slotsSent(kRead), all);
        // Nothing was learnt: what the button was known to hold stays.
        EXPECT_EQ(device.macros().pressMacroEntries(), written);
        EXPECT_EQ(device.macros().releaseMacroEntries().size(), 2u);
    }
}

TEST(MacroTransfer, SilentDeviceSkipsEachSlotAfterItsTimeoutWhileEventsAreServed) {
    Connected device;
    device.firmware->setFaults({.silent = true});
    LogCapture log;
    // Ticks of the window's event loop, each noting how far the read was.
    std::set<std::size_t> progressSeen;
    bool done = false;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (!done)
            progressSeen.insert(device.firmware->receivedFrames().size());
    });
    tick.start(5);
    EXPECT_FALSE(device.rig.run(device.macros().readMacroData(device.rig->currentButton())))
        << "no slot answered";
    done = true;
    EXPECT_GE(progressSeen.size(), 3u) << "events served while slots were waited for";
    EXPECT_EQ(device.slotsSent(kRead).size(), 16u);
    for (int slot = 0; slot < 16; ++slot) {
        const QString tag = QStringLiteral("%1%2: ").arg(slot < 8 ? "r13p" : "r13r").arg(slot);
        EXPECT_TRUE(log.anyStartsWith(tag)) << tag.toStdString();
    }
    EXPECT_TRUE(device.macros().pressMacroEntries().empty());
    EXPECT_TRUE(device.macros().releaseMacroEntries().empty());
}

TEST(MacroTransfer, SwitchingButtonDuringAReadDiscardsItsResult) {
    Connected device;
    addSteps(device); // button 0: three press steps
    ASSERT_TRUE(device.rig.run(device.macros().writeAllMacroData(device.rig->currentButton())));
    device.rig->currentButton.set(1);
    addSteps(device);
    device.macros().removePressMacroEntry(2);
    ASSERT_TRUE(device.rig.run(
        device.macros().writeAllMacroData(device.rig->currentButton()))); // button 1: two
    device.rig->currentButton.set(0);
    device.firmware->clearReceived();

    std::vector<std::size_t> button1SizesShown;
    QObject::connect(&device.macros(), &Feature::changed, [&] {
        if (device.rig->currentButton() == 1)
            button1SizesShown.push_back(device.macros().pressMacroEntries().size());
    });
    // Slow replies keep the read of button 0 running while the button changes.
    device.rig.backend().setLatency(std::chrono::milliseconds(10));
    startDetached(device.macros().readMacroData(0)); // button 0
    device.rig->selectedTab.set(static_cast<int>(Tab::macroEditor));
    device.rig->switchKey(1); // while that read is queued or running
    ASSERT_TRUE(device.rig.waitIdle());
    EXPECT_EQ(device.macros().pressMacroEntries().size(), 2u);
    EXPECT_EQ(std::count(button1SizesShown.begin(), button1SizesShown.end(), 3u), 0)
        << "button 0's steps were never shown for button 1";
    // Button 0's read landed on button 0.
    ASSERT_NE(device.macros().deviceLists(0), nullptr);
    EXPECT_EQ(device.macros().deviceLists(0)->press.size(), 3u);
    EXPECT_EQ(device.slotsSent(kRead), (std::vector<int>{0, 1, 2, 3, 8, 9, 10, 0, 1, 2, 8, 9, 10}));
}

TEST(MacroTransfer, FailedWritesShowTheFailureAndStoreNothing) {
    Connected device;
    addSteps(device);
    device.firmware->setFaults({.failWrites = true});
    LogCapture log;
    EXPECT_FALSE(device.rig.run(device.macros().writeAllMacroData(device.rig->currentButton())));
    EXPECT_EQ(device.toasts, (std::vector<Toast>{{"Save settings failed!", ToastKind::failure}}));
    // Every frame was still tried.
    const QStringList lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const QString& line) { return line.startsWith("w13: "); }),
              6);

    EXPECT_FALSE(device.rig.run(device.macros().saveMacroData()));
    EXPECT_FALSE(log.contains(QStringLiteral("0xB0: saving...")));

    device.firmware->setFaults({});
    EXPECT_TRUE(device.rig.run(device.macros().saveMacroData()));
    EXPECT_EQ(device.firmware->flash().buttons[0].macroSlots[2].reportId, 5);
}

TEST(MacroLists, AddStopsAtMacroLenWithToastAndRemoveRenumbers) {
    Connected device;
    EmulatedController& rig = device.rig;
    MacroConfig& macros = rig->macroConfig();
    ASSERT_TRUE(rig.run(macros.readMacroData(rig->currentButton())));
    std::vector<QString> toasts;
    QObject::connect(&rig.controller(), &HomeController::toastRequested,
                     [&](const QString& text, ToastKind) { toasts.push_back(text); });
    for (int i = 0; i < 9; ++i)
        macros.addPressMacroEntry();
    EXPECT_EQ(macros.pressMacroEntries().size(), 8u);
    EXPECT_EQ(toasts, (std::vector<QString>{"Max macro length: 8"}));
    // A new step is a keyboard step with all eight bytes, as the editor shows it.
    EXPECT_EQ(macros.pressMacroEntries().back(), MacroEntry(7, 6, 8, 10, std::vector<int>(8, 0)));

    macros.removePressMacroEntry(1);
    macros.removePressMacroEntry(99);
    EXPECT_EQ(indexes(macros.pressMacroEntries()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    rig->macroLen.set(4);
    for (int i = 0; i < 3; ++i)
        macros.addReleaseMacroEntry();
    macros.removeReleaseMacroEntry(0);
    EXPECT_EQ(indexes(macros.releaseMacroEntries()), (std::vector<int>{4, 5}));
}

TEST(MacroTransfer, AReadWithoutAnyAnswerKeepsTheStepsReadBeforeForThatButton) {
    Connected device;
    addSteps(device);
    ASSERT_TRUE(device.rig.run(device.macros().writeAllMacroData(device.rig->currentButton())));
    ASSERT_TRUE(device.rig.run(device.macros().readMacroData(device.rig->currentButton())));
    const auto press = device.macros().pressMacroEntries();
    ASSERT_FALSE(press.empty());

    device.firmware->setFaults({.silent = true});
    EXPECT_FALSE(device.rig.run(device.macros().readMacroData(device.rig->currentButton())));
    EXPECT_EQ(device.macros().pressMacroEntries(), press);

    // Another button's failed read shows none of them.
    device.rig->currentButton.set(1);
    EXPECT_FALSE(device.rig.run(device.macros().readMacroData(device.rig->currentButton())));
    EXPECT_TRUE(device.macros().pressMacroEntries().empty());
}
