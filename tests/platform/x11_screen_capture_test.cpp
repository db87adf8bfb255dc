// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_capture.h"
#include "protocol/macro_step_edit.h"
#include "support/await_task.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace pttkeys::test {
namespace {

// Runs on a real X server only: tests/app/x11_capture.sh starts one at
// 1920 x 1080 and sets PTTKEYS_X11_CAPTURE_TEST, so a session that fails to
// reach it fails instead of skipping.
class X11ScreenCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            if (qEnvironmentVariableIsSet("PTTKEYS_X11_CAPTURE_TEST"))
                FAIL() << "not on an X server: " << QGuiApplication::platformName().toStdString();
            GTEST_SKIP() << "needs an X server";
        }
        capture_ = ScreenCapture::create();
        ASSERT_TRUE(capture_->isAvailable()) << capture_->unavailableReason().toStdString();
        window_.resize(240, 120);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    // xdotool speaks to the server through the test extension, as a real
    // mouse and keyboard would.
    static void xdotool(const QStringList& arguments) {
        EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << "xdotool";
    }

    std::unique_ptr<ScreenCapture> capture_;
    QWidget window_;
};

TEST_F(X11ScreenCaptureTest, AClickGivesItsPositionAndTheWindowComesBack) {
    EXPECT_EQ(capture_->screenWidth(), 1920);
    EXPECT_EQ(capture_->screenHeight(), 1080);
    QCoro::Task<std::optional<QPoint>> task = capture_->capture(&window_);
    EXPECT_FALSE(window_.isVisible());
    // A press and its release back to back, quicker than one poll.
    xdotool({"mousemove", "100", "200", "click", "1"});
    const std::optional<QPoint> position = awaitTask(std::move(task));
    ASSERT_TRUE(position);
    EXPECT_EQ(*position, QPoint(100, 200));
    EXPECT_EQ(protocol::capturedLogical(position->x(), capture_->screenWidth()), 1707);
    EXPECT_EQ(protocol::capturedLogical(position->y(), capture_->screenHeight()), 6068);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
}

TEST_F(X11ScreenCaptureTest, EscapeGivesNothingAndTheWindowComesBack) {
    QCoro::Task<std::optional<QPoint>> task = capture_->capture(&window_);
    EXPECT_FALSE(window_.isVisible());
    // Escape counts while it is down; it stays down until the capture ends.
    xdotool({"keydown", "Escape"});
    const std::optional<QPoint> position = awaitTask(std::move(task));
    xdotool({"keyup", "Escape"});
    EXPECT_EQ(position, std::nullopt);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
}

} // namespace
} // namespace pttkeys::test
