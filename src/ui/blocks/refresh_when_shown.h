// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace pttkeys {

// Refreshes a widget from the controller only while a person can see it.
// A hidden widget (another tab's panel, the screen of the other device
// generation) only notes that it is out of date and refreshes once, just
// before it is next shown. The controller tells the screen about every
// change; refreshing the hidden panels and their hundreds of keys each time
// would keep the window's thread from the device and from painting.
class RefreshWhenShown : public QObject {
    Q_OBJECT
public:
    // Owned by `widget`. Call request() (or connect a signal to it) whenever
    // what `widget` shows may have changed.
    RefreshWhenShown(QWidget* widget, std::function<void()> refresh);

    void request();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* widget_;
    std::function<void()> refresh_;
    bool stale_ = false;
};

} // namespace pttkeys
