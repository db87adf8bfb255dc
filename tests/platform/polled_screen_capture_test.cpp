// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/polled_screen_capture.h"
#include "support/await_task.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace pttkeys::test {
namespace {

using Press = std::pair<bool, bool>; // down now, pressed since the previous query

// No settling and no pauses: the loop runs at the speed of the event loop.
CaptureTimings quick(int polls = 1500) {
    using std::chrono::milliseconds;
    return {.settle = milliseconds(0),
            .polls = polls,
            .pollInterval = milliseconds(0),
            .releaseInterval = milliseconds(0)};
}

// A window system played from a script: each query of the left button takes
// the next state (then the button stays up) and moves the cursor along, so a
// position read later than the press would show.
class ScriptedPointer : public PointerState {
public:
    std::vector<Press> left;
    // Counts calls of escapeDown() from 0: with 2 the first two calls answer false and the third
    // is the first to answer true. With -1 Escape stays up.
    int escapeFromPoll = -1; // Escape is down from this poll on
    // Compared with queries before the count goes up, so 2 lets two queries succeed and makes the
    // third throw. -1 never matches, because queries starts at 0 and only grows.
    int failOnQuery = -1;    // the window system fails on this query of the button
    QWidget* watchedWindow = nullptr;
    int width = 1920;

    int queries = 0;
    int escapeQueries = 0;
    // Latches: once a query has seen watchedWindow visible it stays true, so one check after the
    // capture covers the whole run. Without a watchedWindow it stays false and proves nothing.
    bool shownDuringQuery = false;
    int stops = 0;

    int screenWidth() const override { return width; }
    int screenHeight() const override { return 1080; }

    void stopWatching() override { ++stops; }

    ButtonState leftButton() override {
        if (watchedWindow && watchedWindow->isVisible())
            shownDuringQuery = true;
        if (queries == failOnQuery)
            throw std::runtime_error("pointer query failed");
        const Press state = queries < static_cast<int>(left.size()) ? left[queries] : Press{};
        ++queries;
        return {state.first, state.second};
    }
    bool escapeDown() override { return escapeFromPoll >= 0 && escapeQueries++ >= escapeFromPoll; }
    // leftButton() has already counted its query by the time a position is read, so a press seen
    // by the third query gives x = 103. One more query before the read would give 104.
    ScreenPoint cursorPosition() override { return {100 + queries, 200}; }
};

// The capture over a scripted pointer, which the test keeps a hand on.
class ScriptedCapture : public PolledScreenCapture {
public:
    ScriptedCapture() : ScriptedCapture(new ScriptedPointer) {}

    // Does not own the script: the unique_ptr handed to the base class does. It is for setting the
    // script up before a capture and reading the counters afterwards.
    ScriptedPointer& pointer;

private:
    // The raw pointer is needed twice, once for the base class to own and once to bind the
    // reference, hence the delegation from the public constructor.
    explicit ScriptedCapture(ScriptedPointer* script)
        : PolledScreenCapture(std::unique_ptr<PointerState>(script)), pointer(*script) {
        setTimings(quick());
    }
};

struct ScriptCase {
    const char* name;
    std::vector<Press> left;
    int escapeFromPoll;
    int polls;
    std::optional<QPoint> expected;
    // Counts the queries that wait for the release as well as the polls before the click.
    int expectedQueries;
};

TEST(PolledScreenCapture, AnswersAndShowsTheWindowAgainOnEveryWayOut) {
    const Press up{false, false};
    const Press down{true, true};
    const Press held{true, false};
    // In the first case the press is seen by query 3, and held, held, up take three more, which
    // makes 6. The tap is seen by query 2 and one further query finds the button up, which makes
    // 3. Escape from poll 2 is first seen in the third poll, and without a click the count equals
    // the number of passes.
    const ScriptCase cases[] = {
        {"a press on the third poll gives the position at the press, after the release",
         {up, up, down, held, held, up},
         -1,
         1500,
         QPoint(103, 200),
         6},
        {"a tap between two polls counts as a click",
         {up, {false, true}},
         -1,
         1500,
         QPoint(102, 200),
         3},
        {"Escape gives nothing", {}, 2, 1500, std::nullopt, 3},
        {"a click wins over Escape in the same poll", {down}, 0, 1500, QPoint(101, 200), 2},
        {"no click within the passes gives nothing", {}, -1, 5, std::nullopt, 5},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.show();
        ScriptedCapture capture;
        capture.pointer.left = c.left;
        capture.pointer.escapeFromPoll = c.escapeFromPoll;
        capture.setTimings(quick(c.polls));
        capture.pointer.watchedWindow = &window;

        EXPECT_EQ(awaitTask(capture.capture(&window)), c.expected);
        EXPECT_EQ(capture.pointer.queries, c.expectedQueries);
        EXPECT_FALSE(capture.pointer.shownDuringQuery);
        EXPECT_TRUE(window.isVisible());
        // The pointer has to be told to stop exactly once, whether the capture ended by click, by
        // Escape or by running out of passes.
        EXPECT_EQ(capture.pointer.stops, 1);
        EXPECT_FALSE(capture.isCapturing());
    }
}

TEST(PolledScreenCapture, AWindowSystemErrorReachesTheCallerWithTheWindowShown) {
    QWidget window;
    window.show();
    ScriptedCapture capture;
    // The script is empty, so queries 0 and 1 report the button up and the third throws in the
    // middle of the loop, after the window was hidden. The exception must pass through the task to
    // the awaiting caller without skipping the clean-up.
    capture.pointer.failOnQuery = 2;
    EXPECT_THROW(awaitTask(capture.capture(&window)), std::runtime_error);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(capture.pointer.stops, 1);
    EXPECT_FALSE(capture.isCapturing());
}

TEST(PolledScreenCapture, HidesTheTopLevelWindowOfTheButtonThatAsked) {
    QWidget window;
    auto* button = new QWidget(&window);
    window.show();
    ScriptedCapture capture;
    capture.pointer.left = {{true, true}};
    capture.pointer.watchedWindow = &window;
    // The child widget is passed, but the checks are on its parent: hiding only the button would
    // leave the window visible during the queries.
    EXPECT_EQ(awaitTask(capture.capture(button)), QPoint(101, 200));
    EXPECT_FALSE(capture.pointer.shownDuringQuery);
    EXPECT_TRUE(window.isVisible());
}

TEST(PolledScreenCapture, ASecondCaptureWhileOneRunsLeavesTheWindowHidden) {
    QWidget window;
    window.show();
    ScriptedCapture capture;
    capture.setTimings(quick(3));
    // The task already runs when capture() returns, before it is awaited, which is why
    // isCapturing() can be asserted next. Three passes without a click let it end by itself.
    QCoro::Task<std::optional<QPoint>> first = capture.capture(&window);
    ASSERT_TRUE(capture.isCapturing());
    EXPECT_EQ(awaitTask(capture.capture(&window)), std::nullopt);
    // The refused second call must not show the window on its way out, since the first capture
    // still needs it hidden. Only the end of the first one brings it back.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(awaitTask(std::move(first)), std::nullopt);
    EXPECT_TRUE(window.isVisible());
}

TEST(PolledScreenCapture, AWindowClosedDuringTheCaptureIsLeftAlone) {
    // On the heap, so that it can be deleted while the task is suspended. The capture must notice
    // that the window is gone before it tries to show it again, and still deliver the click from
    // the second query.
    auto* window = new QWidget;
    window->show();
    ScriptedCapture capture;
    capture.pointer.left = {{false, false}, {true, true}};
    QCoro::Task<std::optional<QPoint>> task = capture.capture(window);
    delete window;
    EXPECT_EQ(awaitTask(std::move(task)), QPoint(102, 200));
}

TEST(PolledScreenCapture, AWindowThatWasNotShownStaysHidden) {
    QWidget window;
    ScriptedCapture capture;
    capture.pointer.left = {{true, true}};
    EXPECT_EQ(awaitTask(capture.capture(&window)), QPoint(101, 200));
    // The capture brings back only a window that it hid itself; showing unconditionally at the end
    // would pop up a window the user never opened.
    EXPECT_FALSE(window.isVisible());
}

TEST(PolledScreenCapture, AScreenOfUnknownSizeIsNotCaptured) {
    QWidget window;
    window.show();
    ScriptedCapture capture;
    capture.pointer.width = 0;
    capture.pointer.left = {{true, true}};
    EXPECT_FALSE(capture.isAvailable());
    EXPECT_FALSE(capture.unavailableReason().isEmpty());
    EXPECT_EQ(awaitTask(capture.capture(&window)), std::nullopt);
    // The script holds a press that would count as a click, so zero queries together with the
    // empty answer shows that the capture gave up before it polled.
    EXPECT_EQ(capture.pointer.queries, 0);
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace pttkeys::test
