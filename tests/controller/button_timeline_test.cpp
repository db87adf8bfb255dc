// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/timeline/button_timeline.h"
#include "controller/timeline/timeline_match.h"
#include "controller/timeline/timeline_text.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace pttkeys {
namespace {

using protocol::MacroEntry;

MacroEntry keys(std::vector<int> data, std::int64_t delay) {
    return MacroEntry(0, protocol::kReportKeyboard, 8, delay, std::move(data));
}

// The timeline written as the Key Config list shows it, one line per event.
QStringList lines(const Timeline& timeline) {
    QStringList out;
    for (const TimelineEvent& event : timeline.events)
        out << timelineLineText(event);
    return out;
}

struct TimelineCase {
    const char* name;
    ButtonConfig config;
    std::int64_t holdMs;
    QStringList expected;
    bool cut = false;
};

class ButtonTimelineTest : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(ButtonTimelineTest, SendsWhatTheWorkModeTableSays) {
    const TimelineCase& c = GetParam();
    const Timeline timeline = gestureTimeline(c.config, c.holdMs);
    EXPECT_EQ(lines(timeline), c.expected);
    EXPECT_EQ(timeline.cut, c.cut);
}

const MacroEntry ctrlShiftM = keys({0x03, 0, 0x10, 0, 0, 0, 0, 0}, 20);

INSTANTIATE_TEST_SUITE_P(
    Table, ButtonTimelineTest,
    ::testing::Values(
        // Mode 1: the press list on press (its keys come up when it ends),
        // the empty release list sends nothing.
        TimelineCase{"mode1",
                     {1, 100, 1, {ctrlShiftM}, {}},
                     500,
                     {"0 ms Ctrl+Shift+M down", "20 ms Ctrl+Shift+M up"}},
        // Mode 2: nothing on press; on release (at 500 ms) the release list
        // three times, each round 100 ms after the last one ended. The
        // second step holds B alone, so A comes up as B goes down.
        TimelineCase{
            "mode2",
            {2,
             100,
             3,
             {ctrlShiftM},
             {keys({0, 0, 0x04, 0, 0, 0, 0, 0}, 30), keys({0, 0, 0x05, 0, 0, 0, 0, 0}, 20)}},
            500,
            {"500 ms A down", "530 ms A up", "530 ms B down", "550 ms B up", "650 ms A down",
             "680 ms A up", "680 ms B down", "700 ms B up", "800 ms A down", "830 ms A up",
             "830 ms B down", "850 ms B up"}},
        // Mode 3: rounds of the press list from the press; the press again
        // at 250 ms lets the round begun at 240 ms finish and starts no more.
        TimelineCase{"mode3",
                     {3, 100, 1, {keys({0, 0, 0x04, 0, 0, 0, 0, 0}, 20)}, {ctrlShiftM}},
                     250,
                     {"0 ms A down", "20 ms A up", "120 ms A down", "140 ms A up", "240 ms A down",
                      "260 ms A up"}},
        TimelineCase{"mode0", {0, 100, 1, {ctrlShiftM}, {ctrlShiftM}}, 500, {}},
        // A raw step is sent as it is; only its own bytes count.
        TimelineCase{
            "raw",
            {1, 100, 1, {MacroEntry(0, protocol::kReportRaw, 3, 40, {0x0A, 0xFF, 0x00, 0x7})}, {}},
            500,
            {"0 ms Report 4: 0A FF 00"}},
        // A relative mouse step: left button with one wheel notch, released
        // when the list ends.
        TimelineCase{
            "mouse",
            {1, 100, 1, {}, {MacroEntry(0, protocol::kReportRelativeMouse, 4, 15, {1, 0, 0, 1})}},
            100,
            {"100 ms Mouse Left down", "100 ms Wheel +1", "115 ms Mouse Left up"}},
        // A loop that is never stopped would go on for ever: it is cut.
        TimelineCase{"endless",
                     {3, 0, 1, {keys({0, 0, 0x04, 0, 0, 0, 0, 0}, 10)}, {}},
                     1'000'000,
                     [] {
                         QStringList out;
                         for (int round = 0; round < kMaxRounds; ++round)
                             out << QStringLiteral("%1 ms A down").arg(round * 10)
                                 << QStringLiteral("%1 ms A up").arg(round * 10 + 10);
                         return out;
                     }(),
                     true}),
    [](const ::testing::TestParamInfo<TimelineCase>& param) { return param.param.name; });

TEST(ButtonTimeline, AReleaseDuringThePressListWaitsForItsEnd) {
    const ButtonConfig config{1, 100, 1, {ctrlShiftM}, {keys({0, 0, 0x04, 0, 0, 0, 0, 0}, 10)}};
    EXPECT_EQ(lines(gestureTimeline(config, 5)),
              (QStringList{"0 ms Ctrl+Shift+M down", "20 ms Ctrl+Shift+M up", "20 ms A down",
                           "30 ms A up"}));
}

TEST(ButtonTimeline, AnUnknownModeSendsNothingKnown) {
    const Timeline timeline = gestureTimeline({7, 100, 1, {ctrlShiftM}, {ctrlShiftM}}, 100);
    EXPECT_FALSE(timeline.modeKnown);
    EXPECT_TRUE(timeline.events.empty());
}

// What the tester received, single keys with their times.
TimelineEvent key(TimelineEvent::Kind kind, int modifiers, int code, std::int64_t at) {
    TimelineEvent event;
    event.kind = kind;
    event.modifiers = modifiers;
    if (code)
        event.keys = {code};
    event.timeMs = at;
    return event;
}

TEST(TimelineMatch, MatchesAPressInAnyOrderWithinOneReport) {
    constexpr auto down = TimelineEvent::Kind::keyDown;
    constexpr auto up = TimelineEvent::Kind::keyUp;
    const ButtonConfig config{1, 100, 1, {ctrlShiftM}, {}};
    // Right Shift stands for Shift: the system may not tell the sides apart.
    const std::vector<TimelineEvent> received{key(down, 0x20, 0, 1000), key(down, 0x01, 0, 1000),
                                              key(down, 0, 0x10, 1001), key(up, 0, 0x10, 1019),
                                              key(up, 0x01, 0, 1020),   key(up, 0x02, 0, 1021)};
    const TimelineMatch match = matchTimeline(config, 2, received);
    EXPECT_EQ(match.outcome, TimelineMatch::Outcome::matches);
    EXPECT_EQ(match.text, QStringLiteral("Matches Key 2 (press)"));
}

TEST(TimelineMatch, NamesTheFirstDifference) {
    constexpr auto down = TimelineEvent::Kind::keyDown;
    const ButtonConfig config{1, 100, 1, {ctrlShiftM}, {}};
    const std::vector<TimelineEvent> received{key(down, 0x01, 0, 0), key(down, 0x02, 0, 0),
                                              key(down, 0, 0x11, 0)};
    const TimelineMatch match = matchTimeline(config, 2, received);
    EXPECT_EQ(match.outcome, TimelineMatch::Outcome::differs);
    EXPECT_EQ(match.text, QStringLiteral("Differs from Key 2 (press): expected M down at 0 ms, "
                                         "received N down at 0 ms"));

    // The right keys, too late.
    const std::vector<TimelineEvent> late{key(down, 0x03, 0x10, 0)};
    std::vector<TimelineEvent> singles;
    for (const TimelineEvent& event : singleEvents(late.front()))
        singles.push_back(event);
    singles.push_back(key(TimelineEvent::Kind::keyUp, 0, 0x10, 200));
    EXPECT_EQ(matchTimeline(config, 2, singles).text,
              QStringLiteral("Differs from Key 2 (press): M up came at 200 ms, expected at 20 ms"));
}

// Each list's times count from its own first event: an event that comes
// earlier or later than the list says is a difference once it is more than
// the tolerance away, on either side, and none within it.
TEST(TimelineMatch, TimesDifferBeyondTheToleranceOnBothSides) {
    constexpr auto down = TimelineEvent::Kind::keyDown;
    constexpr auto up = TimelineEvent::Kind::keyUp;
    // A held for 100 ms on press, B for 50 ms on release.
    const ButtonConfig config{1,
                              100,
                              1,
                              {keys({0, 0, 0x04, 0, 0, 0, 0, 0}, 100)},
                              {keys({0, 0, 0x05, 0, 0, 0, 0, 0}, 50)}};
    enum class Shifted { pressUp, releaseUp };
    const struct {
        Shifted shifted;
        std::int64_t offsetMs;
        QString text; // empty: it matches
    } cases[] = {
        {Shifted::pressUp, -60,
         "Differs from Key 2 (press): A up came at 40 ms, expected at 100 ms"},
        {Shifted::pressUp, -31,
         "Differs from Key 2 (press): A up came at 69 ms, expected at 100 ms"},
        {Shifted::pressUp, -30, {}},
        {Shifted::pressUp, -1, {}},
        {Shifted::pressUp, 0, {}},
        {Shifted::pressUp, 30, {}},
        {Shifted::pressUp, 31,
         "Differs from Key 2 (press): A up came at 131 ms, expected at 100 ms"},
        {Shifted::pressUp, 200,
         "Differs from Key 2 (press): A up came at 300 ms, expected at 100 ms"},
        {Shifted::releaseUp, -31,
         "Differs from Key 2 (press and release): B up came at 19 ms, expected at 50 ms"},
        {Shifted::releaseUp, -30, {}},
        {Shifted::releaseUp, 30, {}},
        {Shifted::releaseUp, 31,
         "Differs from Key 2 (press and release): B up came at 81 ms, expected at 50 ms"},
    };
    for (const auto& c : cases) {
        const bool press = c.shifted == Shifted::pressUp;
        SCOPED_TRACE((press ? "press list, " : "release list, ") + std::to_string(c.offsetMs) +
                     " ms");
        // Pressed at 1000 ms, released at 2000 ms.
        const std::vector<TimelineEvent> received{
            key(down, 0, 0x04, 1000), key(up, 0, 0x04, 1100 + (press ? c.offsetMs : 0)),
            key(down, 0, 0x05, 2000), key(up, 0, 0x05, 2050 + (press ? 0 : c.offsetMs))};
        const TimelineMatch match = matchTimeline(config, 2, received);
        if (c.text.isEmpty()) {
            EXPECT_EQ(match.outcome, TimelineMatch::Outcome::matches) << match.text.toStdString();
            EXPECT_EQ(match.text, QStringLiteral("Matches Key 2 (press and release)"));
        } else {
            EXPECT_EQ(match.outcome, TimelineMatch::Outcome::differs);
            EXPECT_EQ(match.text, c.text);
        }
    }
}

} // namespace
} // namespace pttkeys
