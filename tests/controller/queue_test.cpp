// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/device_settings.h"
#include "protocol/key_mode.h"
#include "support/emulated_controller.h"
#include "support/log_capture.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

using namespace pttkeys;
using namespace pttkeys::test;

// Checks how queued HID operations end when no device is open, replies are missing or damaged, the
// device is unplugged, or a body throws or runs long. A typical test attaches an emulated
// multi-button device, scans so that the controller connects, and only then sets faults, which
// keeps them out of the connecting traffic. Calling an operation queues it and returns a task;
// rig.run waits for that task and gives its bool. Two operations called before the first run are
// therefore in the queue together. Outcomes are judged by the bool, the controller's fields, the
// log and the frames the firmware received.
TEST(Queue, OperationWithoutAHandleLogsAndLetsLaterOnesRun) {
    EmulatedController rig;
    LogCapture log;
    // The failure must come back as false plus a log line; an exception reaching this call would
    // fail the test.
    EXPECT_FALSE(rig.run(rig->readKeyCount()));
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("HID: ")));
    EXPECT_FALSE(rig->isConnected());

    auto firmware = rig.attachMultiButton();
    rig.scan();
    EXPECT_TRUE(rig.run(rig->readMacroLen()));
    EXPECT_TRUE(rig->isConnected());
}

TEST(Queue, TimeoutLeavesFieldsAndTheQueueGoesOn) {
    EmulatedController rig;
    auto firmware = rig.attachMultiButton();
    rig.scan();
    emulator::Faults faults;
    faults.silent = true;
    firmware->setFaults(faults);
    // 9 is a marker set by hand, so a timed-out read that stored anything, even a default, would
    // show.
    rig->keyCount.set(9);
    // Created after the scan, so lines logged while connecting cannot satisfy the checks below.
    LogCapture log;

    // Both are queued at once; the second runs after the first timed out.
    auto first = rig->readKeyCount();
    auto second = rig->readMacroLen();
    EXPECT_FALSE(rig.run(std::move(first)));
    EXPECT_FALSE(rig.run(std::move(second)));
    EXPECT_EQ(rig->keyCount(), 9);
    // This test never sets macroLen: 8 is what it held before the device went silent.
    EXPECT_EQ(rig->macroLen(), 8);
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("0x01: Timed out")));
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("0x02: Timed out")));
}

TEST(Queue, BadRepliesChangeNothing) {
    struct Case {
        const char* name;
        // The designated initializers switch on one fault per case and leave the others at their
        // defaults.
        emulator::Faults faults;
    } cases[] = {
        {"bad status", {.badStatus = true}},
        {"wrong command", {.wrongCommand = true}},
        {"garbage", {.garbage = true}},
    };
    for (const Case& c : cases) {
        // A new rig per case keeps the faults and field values of one case out of the next.
        EmulatedController rig;
        auto firmware = rig.attachMultiButton();
        rig.scan();
        // The device reported mode 2 before it went bad.
        auto settings = firmware->working();
        settings.buttons[0].keyMode = 2;
        firmware->setWorking(settings);
        ASSERT_TRUE(rig.run(rig->keyModeConfig().readKeyMode(0))) << c.name;
        // The firmware moves on to mode 3 while the controller still holds 2 from the good read.
        // If a damaged reply were accepted, keyMode() could change to 3, which a device still at
        // mode 2 would hide.
        settings.buttons[0].keyMode = 3;
        firmware->setWorking(settings);
        firmware->setFaults(c.faults);
        rig->keyCount.set(9);
        EXPECT_FALSE(rig.run(rig->keyModeConfig().readKeyMode(rig->currentButton()))) << c.name;
        EXPECT_FALSE(rig.run(rig->readKeyCount())) << c.name;
        EXPECT_EQ(rig->keyModeConfig().keyMode(), 2) << c.name;
        EXPECT_EQ(rig->keyCount(), 9) << c.name;
    }
}

TEST(Queue, FramesOfTwoOperationsNeverInterleave) {
    EmulatedController rig;
    auto firmware = rig.attachMultiButton();
    rig.scan();
    // The delay keeps the first exchange open long enough for the second to cut in, if the queue
    // let it.
    rig.backend().setLatency(std::chrono::milliseconds(30));
    // Drops the frames of the scan, so that indexes 0 and 1 below are the two reads.
    firmware->clearReceived();
    rig->currentButton.set(3);
    auto a = rig->keyModeConfig().readKeyMode(3);
    // The current button moves on before the first task is waited for; its frame must still name
    // button 3.
    rig->currentButton.set(4);
    auto b = rig->keyModeConfig().readKeyMode(4);
    rig.run(std::move(a));
    rig.run(std::move(b));
    const auto frames = firmware->receivedFrames();
    ASSERT_EQ(frames.size(), 2u);
    // These frames come without the report ID, so two header bytes, the direction and the command
    // stand before the button at index 4.
    EXPECT_EQ(frames[0][4], 3) << "the button is taken when the read is asked for";
    EXPECT_EQ(frames[1][4], 4);
}

TEST(Queue, UnplugMidOperationFailsCleanly) {
    EmulatedController rig;
    auto firmware = rig.attachMultiButton();
    rig.scan();
    emulator::Faults faults;
    // One frame still gets through: the request for 0x10 is written and its reply never comes. The
    // first operation thus fails on receiving, the next one already on writing.
    faults.unplugAfterFrames = 1;
    firmware->setFaults(faults);
    LogCapture log;
    EXPECT_FALSE(rig.run(rig->keyModeConfig().readKeyMode(rig->currentButton())));
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("0x10r: Failed to receive input report")));
    EXPECT_FALSE(rig.run(rig->readMacroLen()));
    // 65 bytes are the 64-byte frame plus the report ID in front.
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("0x02: Failed to write 65 bytes")));
}

TEST(Queue, EventLoopKeepsServingTimersWhileADeviceStaysSilent) {
    // About time: the read waits out the device's own timeout.
    Timing timing = EmulatedController::fastTiming();
    // Only this limit goes back to its default; the other waits stay fast. With the shortened
    // limit the read would end long before the 2900 ms checked below.
    timing.replyWaitLimit = Timing{}.replyWaitLimit;
    EmulatedController rig{timing};
    auto firmware = rig.attachMultiButton();
    rig.scan();
    emulator::Faults faults;
    faults.silent = true;
    firmware->setFaults(faults);

    QElapsedTimer clock;
    clock.start();
    // Zero is the moment the clock starts, so a delay before the first tick counts as a gap too.
    qint64 last = 0;
    qint64 worstGap = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        worstGap = std::max(worstGap, now - last);
        last = now;
    });
    // With a tick every 5 ms, a loop that keeps running shows gaps far below the bound of 250.
    ticker.start(5);
    // The key-mode read waits out its three-second timeout on the I/O thread.
    EXPECT_FALSE(rig.run(rig->keyModeConfig().readKeyMode(rig->currentButton())));
    ticker.stop();
    // Proves that the wait really took place: a read failing at once would also leave only small
    // gaps.
    EXPECT_GE(clock.elapsed(), 2900);
    // A blocked loop would show one gap of about three seconds; the bound is
    // loose so that a busy machine under the sanitizers does not trip it.
    EXPECT_LT(worstGap, 250) << "the window would have frozen for " << worstGap << " ms";
}

TEST(Queue, ABodyThrowingSomethingElseThanAnExceptionLeavesTheQueueWorking) {
    EmulatedController rig;
    auto firmware = rig.attachMultiButton();
    rig.scan();
    LogCapture log;
    auto throwing = rig->deviceLink().runHidOp([](HidDevice&) -> QCoro::Task<bool> {
        // An int does not derive from std::exception, so a handler for that type alone would let
        // it through.
        throw 42;
        // Never reached, but it makes the lambda a coroutine. Without it the lambda would be a
        // plain function and the throw would leave the call itself instead of ending up in the
        // task.
        co_return true;
    });
    EXPECT_FALSE(rig.run(std::move(throwing)));
    EXPECT_TRUE(log.anyStartsWith(QStringLiteral("HID: ")));
    EXPECT_TRUE(rig.run(rig->readMacroLen())) << "the next operation still runs";
    EXPECT_TRUE(rig.waitIdle());
}

TEST(Queue, ABodyRunningPastTheLongestReplyIsReportedAsStalled) {
    Timing timing = EmulatedController::fastTiming();
    // The body below sleeps 200 ms, ten times this limit, so the stall is noticed with a wide
    // margin.
    timing.stallLimit = std::chrono::milliseconds(20);
    EmulatedController rig{timing};
    auto firmware = rig.attachMultiButton();
    rig.scan();
    LogCapture log;
    auto slow = rig->deviceLink().runHidOp([](HidDevice&) -> QCoro::Task<bool> {
        co_await QCoro::sleepFor(std::chrono::milliseconds(200));
        co_return true;
    });
    // Counts the lines instead of looking for one, so a repeated report for the same operation
    // fails as well.
    auto stalls = [&log] {
        return log.lines().filter(QRegularExpression(QStringLiteral("^HID: queue stalled"))).size();
    };
    // A stall is only reported: the slow body still runs to its end and its true comes back.
    EXPECT_TRUE(rig.run(std::move(slow)));
    EXPECT_EQ(stalls(), 1);
    EXPECT_TRUE(rig.run(rig->readMacroLen()));
    EXPECT_EQ(stalls(), 1) << "a quick operation is not reported";
}

TEST(Queue, EveryFrameReachesTheDeviceAsAFullReport) {
    EmulatedController rig;
    auto firmware = rig.attachMultiButton();
    rig.scan();
    // 0x10 writes are built as 6-byte frames, 0x11 as 9 bytes, 0x03 as 64.
    EXPECT_TRUE(rig.run(rig->keyModeConfig().writeKeyMode(0, rig->keyModeConfig().keyMode())));
    EXPECT_TRUE(rig.run(
        rig->keyModeConfig().writeMacroLoopInterval(0, rig->keyModeConfig().macroLoopInterval())));
    EXPECT_TRUE(rig.run(rig->deviceSettings().readBtAddress()));
    // These are the lengths handed to the backend, after filling up: even the 6-byte frame must go
    // out as 1 byte of report ID and 64 of frame.
    for (std::size_t length : rig.backend().rawWriteLengths(0))
        EXPECT_EQ(length, 65u);
}

// Reads asked for together run back to back on the I/O thread: each request
// goes out as soon as the reply before it is in, before the window's thread
// has handled any reply. After a failed exchange the rest wait their turn as
// before, so a silent request costs no more than on its own.
TEST(Queue, ReadsAskedForTogetherGoOutWithoutWaitingForTheWindow) {
    // The emulated device gives no reply to command 0x7E, so this read fails without its handler
    // being called.
    const protocol::Request unanswered =
        protocol::makeRequest({protocol::kDirRead, 0x7E, 64, 1, std::chrono::milliseconds(500)});
    // A frame count cannot be negative, so -1 marks a handler that never ran.
    constexpr int kNotHandled = -1;
    struct Case {
        const char* name;
        bool middleAnswered;
        // Frames out when each reply was handled.
        std::vector<int> sentWhenHandled;
        std::vector<bool> results;
    } cases[] = {
        {"all answered", true, {3, 3, 3}, {true, true, true}},
        {"the middle one unanswered", false, {2, kNotHandled, 3}, {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmulatedController rig;
        auto firmware = rig.attachMultiButton();
        rig.scan();
        // A frame still on its way from connecting would otherwise be counted as one of the three
        // reads.
        ASSERT_TRUE(rig.waitIdle());
        const auto before = static_cast<int>(firmware->received().size());
        std::vector<int> sentWhenHandled(3, kNotHandled);
        // The inner handler runs after this lambda has returned, when the parameter index is gone,
        // so index is captured by copy. What it holds by reference lives until the end of the loop
        // body.
        auto read = [&](std::size_t index, protocol::Request request) {
            return rig->deviceLink().read(
                std::move(request), QStringLiteral("t"), [&, index](const protocol::Bytes&) {
                    sentWhenHandled[index] = static_cast<int>(firmware->received().size()) - before;
                    return true;
                });
        };
        // All three are asked for before any is waited for. Running each one at once would let its
        // reply be handled before the next request went out, giving 1, 2, 3.
        auto first = read(0, protocol::readKeyModeRequest(0));
        auto middle = read(1, c.middleAnswered ? protocol::readBlePowerRequest() : unanswered);
        auto last = read(2, protocol::readAutoShutdownRequest());
        // A braced list is evaluated from left to right, so the results stand in the order of the
        // reads.
        const std::vector<bool> results = {rig.run(std::move(first)), rig.run(std::move(middle)),
                                           rig.run(std::move(last))};
        // With all answered, the three frames are out before the first reply is handled: 3, 3, 3.
        // With the middle one silent, the first handler sees 2 frames, the middle one never runs,
        // and the last sees 3.
        EXPECT_EQ(sentWhenHandled, c.sentWhenHandled);
        EXPECT_EQ(results, c.results);
    }
}
