// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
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

    // The device is there but another program holds it ("pttkeys-cli (pid
    // 1234)"): the view says so, and that it opens here once that program
    // lets go, instead of asking for a cable. Empty: no device at all.
    void setHolder(const QString& holder);

signals:
    void rescanRequested();
    void helpRequested();
    void demoRequested();

private:
    void showTexts();

    QLabel* heading_ = nullptr;
    QLabel* text_ = nullptr;
    QString holder_;
};

} // namespace pttkeys
