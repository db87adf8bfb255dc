// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_capture.h"
#include "support/await_task.h"
#include "support/fake_screen_capture.h"
#include "support/source_dir.h"

#include <QFile>
#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace pttkeys::test {
namespace {

// Returns the whole translation file as text. If it cannot be opened, the failure is recorded here
// and the text is empty, so the search in the caller fails too.
QString sourceTable(const char* language) {
    QFile file(
        sourceFile(QStringLiteral("translations/pttkeys_%1.ts").arg(QLatin1String(language))));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

// The tests run on the offscreen platform, a session whose windows are on no
// real screen: capturing is off there and says why, in words both tables have.
TEST(ScreenCapture, IsOffWithAReasonWhereTheWindowSystemCannotCapture) {
    // Stops the test at once on another platform, where capturing may be available and the
    // expectations below would not hold.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QWidget window;
    window.show();
    const std::unique_ptr<ScreenCapture> capture = ScreenCapture::create();
    EXPECT_FALSE(capture->isAvailable());
    // Both sizes are known here, so a missing screen size is not what turns capturing off. The
    // fake with width 0 below covers that second reason.
    EXPECT_GT(capture->screenWidth(), 0);
    EXPECT_GT(capture->screenHeight(), 0);
    EXPECT_EQ(awaitTask(capture->capture(&window)), std::nullopt);
    EXPECT_TRUE(window.isVisible());

    FakeScreenCapture unknownSize(0, 1080);
    for (const QString& reason : {capture->unavailableReason(), unknownSize.unavailableReason()}) {
        ASSERT_FALSE(reason.isEmpty());
        // The tables are XML, so a reason containing & or < is stored escaped and has to be
        // searched for in that form. The surrounding source tags demand the complete message, not
        // a part of a longer one.
        const QString entry = QStringLiteral("<source>%1</source>").arg(reason.toHtmlEscaped());
        for (const char* language : {"en_US", "zh_CN"})
            EXPECT_TRUE(sourceTable(language).contains(entry))
                << language << ": " << reason.toStdString();
    }
}

TEST(ScreenCapture, TheFakeAnswersAsScriptedOnlyWhenAvailable) {
    FakeScreenCapture capture;
    capture.setNextAnswer(QPoint(100, 200));
    EXPECT_TRUE(capture.isAvailable());
    EXPECT_EQ(awaitTask(capture.capture(nullptr)), QPoint(100, 200));
    // One unknown dimension is enough to make the fake refuse, even though the width is still
    // valid.
    capture.setScreenSize(1920, 0);
    EXPECT_EQ(awaitTask(capture.capture(nullptr)), std::nullopt);
    capture.setScreenSize(1920, 1080);
    capture.setUnavailable(QStringLiteral("no pointer"));
    EXPECT_EQ(capture.unavailableReason(), QStringLiteral("no pointer"));
    EXPECT_EQ(awaitTask(capture.capture(nullptr)), std::nullopt);
    // Refused calls count too: one answered and two turned away make three.
    EXPECT_EQ(capture.captureCount(), 3);
}

} // namespace
} // namespace pttkeys::test
