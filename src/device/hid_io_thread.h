// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>

namespace pttkeys {

// The one thread on which every blocking HID call runs, so the window keeps
// drawing while a read waits out its timeout.
class HidIoThread {
public:
    HidIoThread() {
        pool_.setMaxThreadCount(1);
        pool_.setExpiryTimeout(-1);
    }
    ~HidIoThread() { shutdown(); }

    template <typename Function> auto run(Function&& function) {
        return QtConcurrent::run(&pool_, std::forward<Function>(function));
    }

    // Asks long reads to give up and waits for the thread to finish its call.
    void shutdown() {
        stopping_ = true;
        pool_.waitForDone();
    }
    bool stopping() const { return stopping_; }

private:
    QThreadPool pool_;
    std::atomic<bool> stopping_{false};
};

} // namespace pttkeys
