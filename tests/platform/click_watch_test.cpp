// SPDX-License-Identifier: GPL-3.0-or-later
// Needs no Qt: also part of the core-only build, which runs it on Windows.
#include "platform/click_watch.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace pttkeys::test {
namespace {

using Press = std::pair<bool, bool>; // down now, pressed since the previous query

// Each query of the left button takes the next state (then the button stays
// up) and moves the cursor along, so a position read after the press shows.
class ScriptedPointer : public PointerState {
public:
    std::vector<Press> left;
    int escapeFromQuery = -1; // Escape is down from this query of it on
    int queries = 0;
    int escapeQueries = 0;

    int screenWidth() const override { return 1920; }
    int screenHeight() const override { return 1080; }
    ButtonState leftButton() override {
        const Press state = queries < static_cast<int>(left.size()) ? left[queries] : Press{};
        ++queries;
        return {state.first, state.second};
    }
    bool escapeDown() override {
        return escapeFromQuery >= 0 && escapeQueries++ >= escapeFromQuery;
    }
    ScreenPoint cursorPosition() override { return {100 + queries, 200}; }
};

// Every step until the end, as "wait MS", "click X,Y" or "nothing".
std::vector<std::string> stepsOf(ScriptedPointer& pointer, int polls) {
    const CaptureTimings timings{.settle = std::chrono::milliseconds(600),
                                 .polls = polls,
                                 .pollInterval = std::chrono::milliseconds(20),
                                 .releaseInterval = std::chrono::milliseconds(15)};
    ClickWatch watch(pointer, timings);
    std::vector<std::string> steps;
    for (int guard = 0; guard < 100; ++guard) {
        const ClickWatch::Step step = watch.next();
        if (!step.done) {
            steps.push_back("wait " + std::to_string(step.wait.count()));
            continue;
        }
        steps.push_back(step.position ? "click " + std::to_string(step.position->x) + "," +
                                            std::to_string(step.position->y)
                                      : "nothing");
        return steps;
    }
    steps.push_back("no end");
    return steps;
}

struct WatchCase {
    const char* name;
    std::vector<Press> left;
    int escapeFromQuery;
    int polls;
    std::vector<std::string> expected;
};

TEST(ClickWatch, SettlesPollsAndWaitsForTheReleaseAtItsOwnPace) {
    const Press up{false, false};
    const Press down{true, true};
    const Press held{true, false};
    const WatchCase cases[] = {
        {"a press gives the position where it was seen, once the button is up",
         {up, down, held, up},
         -1,
         1500,
         {"wait 600", "wait 20", "wait 15", "click 102,200"}},
        {"a tap between two polls is a click with nothing to wait for",
         {up, {false, true}},
         -1,
         1500,
         {"wait 600", "wait 20", "click 102,200"}},
        {"Escape ends it with nothing", {}, 1, 1500, {"wait 600", "wait 20", "nothing"}},
        {"a click wins over Escape in the same poll",
         {down},
         0,
         1500,
         {"wait 600", "click 101,200"}},
        {"the last pass without a click ends it with nothing",
         {},
         -1,
         3,
         {"wait 600", "wait 20", "wait 20", "wait 20", "nothing"}},
    };
    for (const WatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPointer pointer;
        pointer.left = c.left;
        pointer.escapeFromQuery = c.escapeFromQuery;
        EXPECT_EQ(stepsOf(pointer, c.polls), c.expected);
    }
}

} // namespace
} // namespace pttkeys::test
