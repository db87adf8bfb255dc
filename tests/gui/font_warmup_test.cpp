// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/theme/font_warmup.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace pttkeys {
namespace {

// The fonts are loaded after the window's first frame, never before it
// (that would delay the window), and all of them, once.
TEST(FontWarmup, LoadsThePanelFontsAfterTheFirstFrame) {
    QWidget window;
    auto* warmup = new FontWarmup(&window);
    QSignalSpy done(warmup, &FontWarmup::done);
    ASSERT_FALSE(FontWarmup::panelFonts().isEmpty());

    // Not shown, not painted: nothing starts.
    QCoreApplication::processEvents();
    QTest::qWait(20);
    EXPECT_FALSE(warmup->isDone());

    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return warmup->isDone(); }));
    QTest::qWait(20);
    EXPECT_EQ(done.count(), 1);
}

} // namespace
} // namespace pttkeys
