// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace pttkeys {

// A controller field whose watchers hear about real changes only: setting
// the same value again stays quiet, except for the very first assignment,
// which always notifies.
template <typename T> class Observable {
public:
    using Watcher = std::function<void(const T&)>;

    explicit Observable(T initial = T{}) : value_(std::move(initial)) {}

    const T& get() const { return value_; }
    const T& operator()() const { return value_; }

    // Returns whether watchers were notified.
    bool set(T value) {
        if (assigned_ && value == value_)
            return false;
        assigned_ = true;
        value_ = std::move(value);
        for (const Watcher& watcher : watchers_)
            watcher(value_);
        return true;
    }

    void watch(Watcher watcher) { watchers_.push_back(std::move(watcher)); }

private:
    T value_;
    bool assigned_ = false;
    std::vector<Watcher> watchers_;
};

} // namespace pttkeys
