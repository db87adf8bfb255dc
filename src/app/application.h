// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/timing.h"
#include "device/hid_backend.h"
#include "device/hotplug_monitor.h"

#include <memory>

namespace pttkeys {

class HomeController;
class HomeView;
class ScreenCapture;
class SimulatedButton;

// Everything the program builds, wired once: the HID backend, the hot-plug
// monitor (alive for the whole run), the controller and the window. main()
// only parses its options and picks the backend; tests build this object
// with the emulator and a fake monitor.
class Application {
public:
    // Call after the stored language is in force: the controller translates
    // its first texts when it is made.
    Application(std::unique_ptr<HidBackend> backend, std::unique_ptr<HotplugMonitor> monitor,
                const Timing& timing = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Shows the window, its body empty until the first scan has said what
    // is attached, and starts the controller's lifecycle (first scan after
    // the first frame, then the hot-plug subscription).
    void start();

    // Under --demo: the key tester may press and release the emulated
    // device's buttons. Does nothing unless the backend is the emulator.
    void simulateButtons();

    HomeController& controller() { return *controller_; }
    HomeView& view() { return *view_; }
    HotplugMonitor& monitor() { return *monitor_; }

    // Whether a change should reach the hot-plug notifier: every removal
    // (the device that left cannot always be named), and an arrival only of
    // our vendor's devices, so another USB device plugged in does not reset
    // the chosen button and tab.
    static bool concernsUs(const HotplugChange& change);

private:
    std::unique_ptr<HidBackend> backend_;
    std::unique_ptr<HotplugMonitor> monitor_;
    std::unique_ptr<HomeController> controller_;
    // The X11 or Windows capture, or one that says why there is none.
    std::unique_ptr<ScreenCapture> capture_;
    // Before the view, which uses it.
    std::unique_ptr<SimulatedButton> simulated_;
    std::unique_ptr<HomeView> view_;
};

} // namespace pttkeys
