// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/timeline/simulated_button.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace pttkeys {

// Plays button timelines in real time against a steady clock. A press or release goes through
// gesture, which starts or continues the button's run, rebuilds its timeline and calls playDue.
// That emits the events now due and sets the one timer shared by all runs for the earliest event
// left, whose timeout calls playDue again.
std::int64_t monotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

SimulatedButton::SimulatedButton(ConfigSource source, QObject* parent)
    : QObject(parent), source_(std::move(source)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SimulatedButton::playDue);
}

void SimulatedButton::press(int button) {
    gesture(button, Gesture::Kind::press);
}

void SimulatedButton::release(int button) {
    gesture(button, Gesture::Kind::release);
}

bool SimulatedButton::isDown(int button) const {
    const auto found = runs_.find(button);
    return found != runs_.end() && found->second.down;
}

bool SimulatedButton::finished(const Run& run) const {
    // A toggled loop goes on until its second press.
    const bool loopRuns = run.config.mode == 3 && run.presses % 2 == 1;
    return !run.down && !loopRuns && run.played >= run.timeline.events.size();
}

void SimulatedButton::gesture(int button, Gesture::Kind kind) {
    const bool press = kind == Gesture::Kind::press;
    auto found = runs_.find(button);
    if (found == runs_.end() || finished(found->second)) {
        // Nothing to release before the first press.
        if (!press)
            return;
        const std::optional<ButtonConfig> config = source_(button);
        if (!config)
            return;
        Run run;
        run.config = *config;
        run.origin = monotonicMs();
        // Replaces a finished run, so play restarts at event 0 with the new configuration.
        found = runs_.insert_or_assign(button, std::move(run)).first;
    }
    Run& run = found->second;
    // A press while down or a release while up changes nothing.
    if (run.down == press)
        return;
    run.down = press;
    run.presses += press ? 1 : 0;
    run.gestures.push_back({kind, monotonicMs() - run.origin});
    // A later gesture changes nothing before it, so what has been played
    // stays the start of the new timeline.
    run.timeline = buttonTimeline(run.config, run.gestures);
    playDue();
}

void SimulatedButton::playDue() {
    const std::int64_t now = monotonicMs();
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    for (auto& [button, run] : runs_) {
        const auto& events = run.timeline.events;
        // Events are in time order, so the first one not yet due ends the scan. With origin 1000,
        // an event at 30 is due from 1030.
        while (run.played < events.size() && run.origin + events[run.played].timeMs <= now) {
            TimelineEvent event = events[run.played++];
            event.timeMs += run.origin;
            event.simulated = true;
            emit sent(event);
        }
        if (run.played < events.size())
            next = std::min(next, run.origin + events[run.played].timeMs);
    }
    // The cap keeps the wait within int. A timeout before the event is due emits nothing and sets
    // the timer again.
    if (next != std::numeric_limits<std::int64_t>::max())
        timer_.start(static_cast<int>(std::clamp<std::int64_t>(next - now, 0, 1 << 30)));
}

} // namespace pttkeys
