// SPDX-License-Identifier: GPL-3.0-or-later
// Every device operation against every way a device can misbehave: nothing
// crashes, nothing claims success that did not happen, a bad reply changes
// nothing, and the queue is free for the next operation afterwards.
#include "controller/features/quick_presets.h"
#include "support/emulated_controller.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <ostream>
#include <string>

namespace pttkeys::test {
namespace {

enum class Device { multiButton, legacy };
// What an operation needs to have happened before it may say it succeeded.
enum class Needs {
    delivery, // its frames reached the device; no reply is read
    reply,    // a good reply came back as well
};

struct Operation {
    const char* name;
    Device device;
    Needs needs;
    std::function<QCoro::Task<bool>(HomeController&)> run;
    // The device is off afterwards; the next operation needs a fresh one.
    bool switchesOff = false;
};

const std::vector<Operation>& operations() {
    using C = HomeController&;
    using D = Device;
    using N = Needs;
    static const std::vector<Operation> list{
        {"key mode read", D::multiButton, N::reply,
         [](C c) { return c.keyModeConfig().readKeyMode(c.currentButton()); }},
        {"key mode save", D::multiButton, N::delivery,
         [](C c) { return c.keyModeConfig().saveKeyModeConfig(); }},
        {"Bluetooth address read", D::multiButton, N::reply,
         [](C c) { return c.deviceSettings().readBtAddress(); }},
        {"BLE power read", D::multiButton, N::reply,
         [](C c) { return c.deviceSettings().readBlePower(); }},
        {"BLE name read", D::multiButton, N::reply,
         [](C c) { return c.deviceSettings().readBleName(); }},
        {"auto-shutdown read", D::multiButton, N::reply,
         [](C c) { return c.deviceSettings().readAutoShutdown(); }},
        {"BLE power write", D::multiButton, N::delivery,
         [](C c) { return c.deviceSettings().writeBlePower(); }},
        {"BLE name write", D::multiButton, N::delivery,
         [](C c) { return c.deviceSettings().writeBleName(QStringLiteral("Studio")); }},
        {"auto-shutdown write", D::multiButton, N::delivery,
         [](C c) { return c.deviceSettings().writeAutoShutdown(); }},
        {"store to flash", D::multiButton, N::delivery,
         [](C c) { return c.deviceSettings().saveSettings(); }},
        {"restart", D::multiButton, N::delivery,
         [](C c) { return c.deviceSettings().restartDevice(); }},
        {"shutdown", D::multiButton, N::delivery,
         [](C c) { return c.deviceSettings().shutdownDevice(); }, true},
        {"factory reset", D::multiButton, N::reply,
         [](C c) { return c.deviceSettings().factoryReset(); }},
        {"macro read", D::multiButton, N::reply,
         [](C c) { return c.macroConfig().readMacroData(c.currentButton()); }},
        {"macro save", D::multiButton, N::delivery,
         [](C c) { return c.macroConfig().saveMacroData(); }},
        {"lighting mode read", D::multiButton, N::reply,
         [](C c) { return c.keyLighting().readRgbMode(c.currentButton()); }},
        {"lighting colour read", D::multiButton, N::reply,
         [](C c) { return c.keyLighting().getRgbSetting(c.currentButton()); }},
        {"lighting brightness read", D::multiButton, N::reply,
         [](C c) { return c.keyLighting().readRgbBrightness(c.currentButton()); }},
        {"lighting speed read", D::multiButton, N::reply,
         [](C c) { return c.keyLighting().readRgbDelay(c.currentButton()); }},
        {"lighting save", D::multiButton, N::delivery,
         [](C c) { return c.keyLighting().saveRgbSettings(); }},
        {"status colours save", D::multiButton, N::delivery,
         [](C c) { return c.systemRgb().saveSystemRgb(); }},
        {"preset apply", D::multiButton, N::delivery,
         [](C c) { return c.quickPresets()._apply(0); }},
        {"legacy read", D::legacy, N::reply, [](C c) { return c.legacyAssignment().getSetting(); }},
        {"legacy download", D::legacy, N::delivery,
         [](C c) {
             c.legacyAssignment().editKeyDownText(QStringLiteral("hi"));
             return c.legacyAssignment().sendData();
         }},
    };
    return list;
}

struct Fault {
    std::string name;
    bool spoilsReplies;  // frames arrive, replies are wrong or missing
    int framesDelivered; // frames that reach the device before it goes; -1: all
    emulator::Faults faults;
    bool reopen = false; // the fault shows only when the device is opened afresh
};

// Test names and failure messages show the fault's name, not its bytes.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

std::vector<Fault> faultCases() {
    auto with = [](auto set) {
        emulator::Faults f;
        set(f);
        return f;
    };
    std::vector<Fault> list{
        {"silent", true, -1, with([](auto& f) { f.silent = true; })},
        {"badStatus", true, -1, with([](auto& f) { f.badStatus = true; })},
        {"wrongCommand", true, -1, with([](auto& f) { f.wrongCommand = true; })},
        {"shortReplies", true, -1, with([](auto& f) { f.shortReplies = true; })},
        {"garbage", true, -1, with([](auto& f) { f.garbage = true; })},
        {"failWrites", false, 0, with([](auto& f) { f.failWrites = true; })},
        {"failOpen", false, 0, with([](auto& f) { f.failOpen = true; }), true},
    };
    // Unplugged after this many more frames (counted from the operation's start).
    for (int n : {1, 2, 5})
        list.push_back({"unplugAfter" + std::to_string(n), false, n, {}});
    return list;
}

// Everything an operation may set from a reply.
struct State {
    int keyMode;
    std::int64_t loopInterval, loopCount;
    QString btAddress, bleName;
    int blePower, autoShutdown;
    int rgbMode, rgbBrightness, rgbDelay;
    RgbColor rgbColor;
    std::vector<protocol::MacroEntry> press, release;
    int legacyMode;
    QString legacyDown, legacyUp;
    bool operator==(const State&) const = default;
};

State stateOf(HomeController& c) {
    return {c.keyModeConfig().keyMode(),
            c.keyModeConfig().macroLoopInterval(),
            c.keyModeConfig().macroLoopCount(),
            c.deviceSettings().btAddress(),
            c.deviceSettings().bleName(),
            c.deviceSettings().blePower(),
            c.deviceSettings().autoShutdown(),
            c.keyLighting().rgbMode(),
            c.keyLighting().rgbBrightness(),
            c.keyLighting().rgbDelay(),
            c.keyLighting().rgbColor(),
            c.macroConfig().pressMacroEntries(),
            c.macroConfig().releaseMacroEntries(),
            c.legacyAssignment().workMode(),
            c.legacyAssignment().keyDownText->text(),
            c.legacyAssignment().keyUpText->text()};
}

// A connected device whose stored values differ from what the screen shows,
// so a reply taken for good would show in the state.
struct Rig {
    EmulatedController rig;
    std::shared_ptr<emulator::DeviceFirmware> firmware;
    QSignalSpy toasts{&rig.controller(), &HomeController::toastRequested};

    explicit Rig(Device device) {
        if (device == Device::multiButton) {
            auto multi = rig.attachMultiButton();
            firmware = multi;
            rig.scan();
            auto working = multi->working();
            working.bleName = "Changed";
            working.blePower = 2;
            working.autoShutdownSeconds = 30;
            multi->setWorking(working);
        } else {
            auto legacy = rig.attachLegacy();
            firmware = legacy;
            rig.scan();
            legacy->setAssignment(1, {1, 4, 4, {'a', 'b', 0}});
        }
        toasts.clear();
    }
    HomeController& c() { return rig.controller(); }
    std::size_t framesSoFar() const { return firmware->received().size(); }
    bool anyGreenToast() const {
        for (const auto& toast : toasts)
            if (toast.at(1).value<ToastKind>() == ToastKind::success)
                return true;
        return false;
    }
};

// How many output reports an operation writes on a healthy device.
std::size_t framesOf(const Operation& op) {
    static std::map<std::string, std::size_t> counted;
    if (auto known = counted.find(op.name); known != counted.end())
        return known->second;
    Rig healthy(op.device);
    const std::size_t before = healthy.framesSoFar();
    healthy.rig.run(op.run(healthy.c()));
    EXPECT_TRUE(healthy.rig.waitIdle());
    return counted[op.name] = healthy.framesSoFar() - before;
}

class FaultMatrix : public ::testing::TestWithParam<Fault> {};

TEST_P(FaultMatrix, EveryOperationFailsHonestlyAndLeavesTheQueueFree) {
    const Fault& fault = GetParam();
    for (const Operation& op : operations()) {
        // A legacy reply carries the button where others carry the status:
        // "status 1" is simply button 1 there, no fault at all.
        if (op.device == Device::legacy && fault.faults.badStatus)
            continue;
        SCOPED_TRACE(op.name);
        const std::size_t frames = framesOf(op);
        Rig r(op.device);
        emulator::Faults faults = fault.faults;
        if (fault.framesDelivered > 0)
            faults.unplugAfterFrames = static_cast<int>(r.framesSoFar()) + fault.framesDelivered;
        r.firmware->setFaults(faults);
        if (fault.reopen)
            r.rig.scan();
        r.toasts.clear();
        const State before = stateOf(r.c());

        const bool ok = r.rig.run(op.run(r.c()));
        ASSERT_TRUE(r.rig.waitIdle(std::chrono::seconds(60)));

        // Success may only be claimed for what really happened.
        // A reply needs the device still there after the last frame.
        const std::size_t present = fault.framesDelivered < 0
                                        ? std::numeric_limits<std::size_t>::max()
                                        : static_cast<std::size_t>(fault.framesDelivered);
        const bool couldSucceed =
            op.needs == Needs::reply ? !fault.spoilsReplies && present > frames : present >= frames;
        if (!couldSucceed) {
            EXPECT_FALSE(ok);
            EXPECT_FALSE(r.anyGreenToast());
        }
        if (!ok) {
            EXPECT_FALSE(r.anyGreenToast()) << "a failed operation showed success";
        }
        if (op.needs == Needs::reply && !couldSucceed) {
            EXPECT_TRUE(stateOf(r.c()) == before) << "a bad reply changed what is shown";
        }

        // The queue is not wedged: on a healthy device the next operation works.
        if (fault.framesDelivered > 0 || op.switchesOff) {
            // Gone or switched off: a fresh device takes its place.
            r.rig.backend().detach(0);
            auto again = op.device == Device::multiButton
                             ? std::shared_ptr<emulator::DeviceFirmware>(r.rig.attachMultiButton())
                             : std::shared_ptr<emulator::DeviceFirmware>(r.rig.attachLegacy());
            r.firmware = again;
            r.rig.scan();
        } else {
            r.firmware->setFaults({});
            if (fault.reopen)
                r.rig.scan();
        }
        const bool next = op.device == Device::multiButton
                              ? r.rig.run(r.c().keyModeConfig().readKeyMode(r.c().currentButton()))
                              : r.rig.run(r.c().legacyAssignment().getSetting());
        EXPECT_TRUE(next) << "the next operation failed after the fault was gone";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFault, FaultMatrix, ::testing::ValuesIn(faultCases()),
                         [](const auto& param) { return param.param.name; });

} // namespace
} // namespace pttkeys::test
