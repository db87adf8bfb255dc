// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/timeline/button_timeline.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace pttkeys {

// How the device plays a button's macros. The work-mode table says which
// list each mode plays and when:
//   mode 0 sends nothing;
//   mode 1 plays the press list on press and the release list on release;
//   mode 2 plays the release list on release, loop-count times;
//   mode 3 plays the press list round after round from one press to the next.
// How the lists play out in time is not documented. These are the plainest
// readings, kept here and nowhere else (the Key Config tab's help text
// repeats them for the person):
//   - A step takes effect at its time; the next step follows after its delay.
//   - A keyboard step holds exactly its keys: keys it no longer names come
//     up, new ones go down. Mouse buttons and the media key are held the same
//     way, each by the steps of its own kind.
//   - When a list ends (after its last step's delay), everything it holds is
//     released.
//   - A loop round begins the loop interval after the previous round ended.
//   - The device plays one list at a time: a release that comes while the
//     press list plays waits until that list has ended.
//   - In mode 3 the second press lets the round that plays finish and starts
//     no new one.
//   - An empty list sends nothing, and a loop over it plays no rounds.
//   - A step of another report (raw) is sent as it is; what it does is up to
//     the computer.
namespace {

using protocol::MacroEntry;
using Kind = TimelineEvent::Kind;
using List = TimelineEvent::List;

constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

int signed8(int byte) {
    return byte > 127 ? byte - 256 : byte;
}

// The data bytes a step sends: as many as its length says, each 0..255.
std::vector<int> sentBytes(const MacroEntry& step) {
    const std::size_t length = std::min<std::size_t>(
        static_cast<std::size_t>(std::clamp(step.dataLength, 1, protocol::kMaxMacroData)),
        step.data.size());
    std::vector<int> bytes;
    for (std::size_t i = 0; i < length; ++i)
        bytes.push_back(step.data[i] & 0xFF);
    return bytes;
}

bool contains(const std::vector<int>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::vector<int> without(const std::vector<int>& codes, const std::vector<int>& others) {
    std::vector<int> rest;
    for (int code : codes)
        if (!contains(others, code))
            rest.push_back(code);
    return rest;
}

class Player {
public:
    Player(const ButtonConfig& config, Timeline& timeline) : config_(config), timeline_(timeline) {}

    // Plays `list` once from `start`; returns when it ends.
    std::int64_t play(List which, std::int64_t start, int round, int gesture) {
        const std::vector<MacroEntry>& steps =
            which == List::press ? config_.press : config_.release;
        which_ = which;
        round_ = round;
        gesture_ = gesture;
        mods_ = 0;
        keys_.clear();
        buttons_ = 0;
        media_ = 0;
        std::int64_t time = start;
        for (std::size_t position = 0; position < steps.size(); ++position) {
            time_ = time;
            step_ = static_cast<int>(position);
            send(steps[position]);
            time += std::max<std::int64_t>(steps[position].delayMs, 0);
        }
        time_ = time;
        step_ = -1;
        releaseAll();
        if (!steps.empty())
            timeline_.spans.push_back({which, round, start, time});
        return time;
    }

    // Plays `list` round after round from `start`: `count` rounds, or (no
    // count) until a round would begin at `stopAt` or later. Returns when
    // the last round ends.
    std::int64_t loop(List which, std::int64_t start, std::optional<std::int64_t> count,
                      std::int64_t stopAt, int gesture) {
        const auto& steps = which == List::press ? config_.press : config_.release;
        if (steps.empty())
            return start;
        const std::int64_t interval = std::max<std::int64_t>(config_.interval, 0);
        std::int64_t begin = start;
        std::int64_t end = start;
        std::int64_t rounds = 0;
        while ((!count || rounds < *count) && begin < stopAt) {
            if (rounds >= kMaxRounds) {
                timeline_.cut = true;
                break;
            }
            end = play(which, begin, static_cast<int>(rounds), gesture);
            ++rounds;
            begin = end + interval;
        }
        timeline_.roundsShown += static_cast<int>(rounds);
        if (count)
            timeline_.roundsPlanned += *count;
        else if (stopAt == kNever)
            timeline_.roundsPlanned = -1;
        else if (timeline_.roundsPlanned >= 0)
            timeline_.roundsPlanned += rounds;
        return end;
    }

private:
    TimelineEvent event(Kind kind) const {
        TimelineEvent e;
        e.timeMs = time_;
        e.kind = kind;
        e.list = which_;
        e.step = step_;
        e.round = round_;
        e.gesture = gesture_;
        return e;
    }
    void add(TimelineEvent e) { timeline_.events.push_back(std::move(e)); }

    void send(const MacroEntry& step) {
        std::vector<int> b = sentBytes(step);
        const std::vector<int> sent = b;
        b.resize(std::max<std::size_t>(b.size(), 8), 0); // a short report reads as zeros
        switch (step.reportId) {
        case protocol::kReportKeyboard: {
            std::vector<int> keys;
            for (std::size_t i = 2; i < 8; ++i)
                if (b[i] > 0 && !contains(keys, b[i]))
                    keys.push_back(b[i]);
            holdKeys(b[0], keys);
            break;
        }
        case protocol::kReportRelativeMouse:
            mouse(b[0], false, signed8(b[1]), signed8(b[2]), signed8(b[3]));
            break;
        case protocol::kReportAbsoluteMouse:
            mouse(b[0], true, b[1] | (b[2] << 8), b[3] | (b[4] << 8), signed8(b[5]));
            break;
        case protocol::kReportMedia:
            holdMedia(b[0]);
            break;
        default: {
            TimelineEvent e = event(Kind::raw);
            e.reportId = step.reportId;
            e.bytes = sent;
            add(std::move(e));
            break;
        }
        }
    }

    void holdKeys(int mods, const std::vector<int>& keys) {
        const int upMods = mods_ & ~mods;
        const std::vector<int> upKeys = without(keys_, keys);
        if (upMods || !upKeys.empty()) {
            TimelineEvent e = event(Kind::keyUp);
            e.modifiers = upMods;
            e.keys = upKeys;
            add(std::move(e));
        }
        const int downMods = mods & ~mods_;
        const std::vector<int> downKeys = without(keys, keys_);
        if (downMods || !downKeys.empty()) {
            TimelineEvent e = event(Kind::keyDown);
            e.modifiers = downMods;
            e.keys = downKeys;
            add(std::move(e));
        }
        mods_ = mods;
        keys_ = keys;
    }

    void holdButtons(int buttons) {
        buttons &= 0x1F;
        if (const int up = buttons_ & ~buttons) {
            TimelineEvent e = event(Kind::mouseUp);
            e.buttons = up;
            add(std::move(e));
        }
        if (const int down = buttons & ~buttons_) {
            TimelineEvent e = event(Kind::mouseDown);
            e.buttons = down;
            add(std::move(e));
        }
        buttons_ = buttons;
    }

    // The pointer moves before the buttons change, so a click lands where
    // the same report put the pointer.
    void mouse(int buttons, bool absolute, int x, int y, int wheel) {
        if (absolute || x != 0 || y != 0) {
            TimelineEvent e = event(absolute ? Kind::moveAbsolute : Kind::moveRelative);
            e.x = x;
            e.y = y;
            add(std::move(e));
        }
        holdButtons(buttons);
        if (wheel != 0) {
            TimelineEvent e = event(Kind::wheel);
            e.wheel = wheel;
            add(std::move(e));
        }
    }

    void holdMedia(int code) {
        if (code == media_)
            return;
        if (media_) {
            TimelineEvent e = event(Kind::mediaUp);
            e.media = media_;
            add(std::move(e));
        }
        if (code) {
            TimelineEvent e = event(Kind::mediaDown);
            e.media = code;
            add(std::move(e));
        }
        media_ = code;
    }

    void releaseAll() {
        holdKeys(0, {});
        holdButtons(0);
        holdMedia(0);
    }

    const ButtonConfig& config_;
    Timeline& timeline_;
    List which_ = List::press;
    std::int64_t time_ = 0;
    int step_ = -1;
    int round_ = 0;
    int gesture_ = 0;
    int mods_ = 0;
    std::vector<int> keys_;
    int buttons_ = 0;
    int media_ = 0;
};

} // namespace

std::int64_t Timeline::endMs() const {
    std::int64_t end = 0;
    for (const TimelineEvent& e : events)
        end = std::max(end, e.timeMs);
    for (const Gesture& g : gestures)
        end = std::max(end, g.timeMs);
    for (const Span& span : spans)
        end = std::max(end, span.toMs);
    return end;
}

Timeline buttonTimeline(const ButtonConfig& config, const std::vector<Gesture>& gestures) {
    Timeline timeline;
    timeline.gestures = gestures;
    if (config.mode < 0 || config.mode > 3) {
        timeline.modeKnown = false;
        return timeline;
    }
    Player player(config, timeline);
    // The end of the list the device plays now.
    std::int64_t busyUntil = std::numeric_limits<std::int64_t>::min();
    bool looping = false;
    for (std::size_t i = 0; i < gestures.size(); ++i) {
        const Gesture& gesture = gestures[i];
        const int index = static_cast<int>(i);
        const std::int64_t start = std::max(gesture.timeMs, busyUntil);
        const bool press = gesture.kind == Gesture::Kind::press;
        switch (config.mode) {
        case 1:
            busyUntil = player.play(press ? List::press : List::release, start, 0, index);
            break;
        case 2:
            if (!press)
                busyUntil = player.loop(List::release, start, config.count, kNever, index);
            break;
        case 3:
            if (!press)
                break;
            looping = !looping;
            if (looping) {
                std::int64_t stopAt = kNever;
                for (std::size_t next = i + 1; next < gestures.size(); ++next)
                    if (gestures[next].kind == Gesture::Kind::press) {
                        stopAt = gestures[next].timeMs;
                        break;
                    }
                busyUntil = player.loop(List::press, start, std::nullopt, stopAt, index);
            }
            break;
        default:
            break;
        }
    }
    return timeline;
}

Timeline gestureTimeline(const ButtonConfig& config, std::int64_t holdMs) {
    const auto second = config.mode == 3 ? Gesture::Kind::press : Gesture::Kind::release;
    return buttonTimeline(config,
                          {{Gesture::Kind::press, 0}, {second, std::max<std::int64_t>(holdMs, 0)}});
}

} // namespace pttkeys
