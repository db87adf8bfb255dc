// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

namespace pttkeys {

// What the window shows in place of the panels while no device is attached:
// what to check, and the three ways on ("Rescan", "Why can't I connect?",
// "Try the demo"). It holds nothing to edit, so nothing can be typed into a
// screen that has no device to take it.
class NoDeviceView : public QWidget {
    Q_OBJECT
public:
    explicit NoDeviceView(QWidget* parent = nullptr);

    // Starts the program again on the emulated device; false when it could
    // not be started. Tests put a fake in its place.
    using DemoLauncher = std::function<bool()>;
    static DemoLauncher& demoLauncher();

signals:
    void rescanRequested();
    void helpRequested();
    void demoRequested();
};

} // namespace pttkeys
