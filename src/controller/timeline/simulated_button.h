// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/timeline/button_config.h"
#include "controller/timeline/button_timeline.h"
#include "controller/timeline/timeline_event.h"

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace pttkeys {

// Milliseconds of a clock that never jumps; the key tester and the simulated
// button share it.
std::int64_t monotonicMs();

// A button pressed and released in software: it plays, in real time, the
// timeline of what the device holds for that button, as if its reports
// reached the computer. The emulated device of the demo stands behind it.
class SimulatedButton : public QObject {
    Q_OBJECT
public:
    // What the device holds for a button; nothing when there is no such
    // button (or no device).
    using ConfigSource = std::function<std::optional<ButtonConfig>(int button)>;

    explicit SimulatedButton(ConfigSource source, QObject* parent = nullptr);

    void press(int button);
    void release(int button);
    bool isDown(int button) const;

signals:
    // One event of the timeline, at its time on monotonicMs() and marked as
    // simulated.
    void sent(const pttkeys::TimelineEvent& event);

private:
    // One go of a button from its first press until it has nothing left to
    // play: its configuration is taken at that press.
    struct Run {
        ButtonConfig config;
        std::int64_t origin = 0;
        std::vector<Gesture> gestures;
        Timeline timeline;
        std::size_t played = 0;
        bool down = false;
        int presses = 0;
    };
    void gesture(int button, Gesture::Kind kind);
    bool finished(const Run& run) const;
    void playDue();

    ConfigSource source_;
    std::map<int, Run> runs_;
    QTimer timer_;
};

} // namespace pttkeys
