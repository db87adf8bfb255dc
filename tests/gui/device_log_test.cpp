// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/device_trace.h"
#include "home_view_fixture.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/device_log_window.h"
#include "ui/dialogs/permission_dialog.h"
#include "ui/home/connection_badge.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTableView>

namespace pttkeys::test {
namespace {

// Drives the device log, the permission help and the About box through their menu entries, against
// an emulated device. The fixture triggers an entry by its object name, and the window it opens is
// then looked up below view_. Tests that need a device attach it first and then scan; where
// traffic matters they wait until the emulated device is idle before they count or read rows. Two
// tests need no window: they feed raw frames to a DeviceTrace and read its entries back.
class DeviceLogTest : public HomeViewTest {
protected:
    void TearDown() override {
        // The source is static and outlives the window. A test's lambda may refer to its own local
        // path, so it must be gone before another test can save.
        DeviceLogWindow::setSavePathSource({});
        HomeViewTest::TearDown();
    }

    void trigger(const char* entry) {
        auto* action = view_->findChild<QAction*>(QString::fromLatin1(entry));
        // A failed ASSERT leaves only this helper, not the test that called it, so callers check
        // for the window they expect.
        ASSERT_NE(action, nullptr) << entry;
        EXPECT_FALSE(action->text().isEmpty()) << entry;
        action->trigger();
    }

    DeviceLogWindow* openLog() {
        trigger("deviceLogEntry");
        auto* window = view_->findChild<DeviceLogWindow*>();
        // ASSERT cannot be used in a function that returns a value. A missing window is therefore
        // returned as null, and the caller has to check for it.
        EXPECT_NE(window, nullptr);
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        return window;
    }
};

TEST_F(DeviceLogTest, RefusedDeviceSaysWhyAndTheDialogNamesTheNode) {
    start(QStringLiteral("en"));
    auto firmware = emulated_->attachMultiButton();
    // Set before the scan, so the very first attempt to open the device is refused.
    firmware->setFaults({.denyOpen = true});
    QStringList toasts;
    // Connected before the scan, because the refusal is reported while the scan runs.
    QObject::connect(&controller(), &HomeController::toastRequested,
                     [&](const QString& text, ToastKind) { toasts << text; });
    emulated_->scan();

    const QString node = controller().deviceLink().deniedNode();
    ASSERT_FALSE(node.isEmpty());
    EXPECT_TRUE(toasts.contains(QStringLiteral("No permission to open the device (%1)").arg(node)))
        << toasts.join(QLatin1Char('|')).toStdString();
    // The message with the node replaces the general one; a person should not see both.
    EXPECT_FALSE(toasts.contains(QStringLiteral("Opening device failed!")));

    // The badge tells it and opens the help by keyboard; so does the menu.
    auto* badge = view_->findChild<ConnectionBadge*>();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->toolTip().contains(node));
    EXPECT_EQ(badge->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(badge, Qt::Key_Space);
    auto* fromBadge = view_->findChild<PermissionDialog*>();
    ASSERT_NE(fromBadge, nullptr);
    fromBadge->close();
    // Carries out deletions that are still pending. A closed help dialog waiting for its deletion
    // could otherwise be found again below and be mistaken for the one the menu opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    trigger("permissionHelpEntry");
    auto* dialog = view_->findChild<PermissionDialog*>();
    ASSERT_NE(dialog, nullptr);
    const QString text = dialog->text();
    EXPECT_TRUE(text.contains(node)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("udevadm control --reload-rules")));
    // The rule has to carry the device's own ids, the same pair that the About box shows.
    EXPECT_TRUE(text.contains(QStringLiteral("KERNELS==\"*:7273:8378.*\"")));
    dialog->close();

    // Once the node may be opened the refusal is forgotten.
    firmware->setFaults({});
    // The refusal is dropped by the next scan that can open the node, not by the change of rights
    // alone.
    emulated_->scan();
    EXPECT_TRUE(controller().deviceLink().deniedNode().isEmpty());
    EXPECT_TRUE(badge->toolTip().isEmpty());
}

TEST_F(DeviceLogTest, KeyModeSaveIsListedDecodedAndSaved) {
    start(QStringLiteral("en"));
    emulated_->attachMultiButton();
    emulated_->scan();
    click("tabKeyConfig");
    ASSERT_TRUE(emulated_->waitIdle());
    DeviceLogWindow* log = openLog();
    ASSERT_NE(log, nullptr);
    auto* table = log->findChild<QTableView*>(QStringLiteral("deviceLogTable"));
    ASSERT_NE(table, nullptr);
    // Counted once the device is idle, so rows from loading the tab are already in and later
    // growth comes from the steps below.
    const int before = table->model()->rowCount();

    click("keyModeRadio_2");
    ASSERT_TRUE(emulated_->waitIdle());
    click("keyModeSaveButton");
    ASSERT_TRUE(emulated_->waitIdle());
    // The table may take in new entries a little after the device is idle, so this waits for the
    // rows instead of reading at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->model()->rowCount() > before; }));

    const QString shown = log->shownText(false);
    // In the first line, 72 73 aa opens a write frame, 10 is the command, 00 the button and 02 the
    // mode chosen with keyModeRadio_2. A save also writes the loop settings, stores to flash and
    // reads the mode back.
    for (const char* expected :
         {"sent\t0x10 key mode write, button 0, mode 2\t72 73 aa 10 00 02",
          "0x11 loop interval write, button 0", "0x12 loop count write, button 0",
          "sent\t0xB0 store to flash", "received\t0x10 key mode read reply, status 0"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(expected))) << expected;

    // The filter keeps one command.
    auto* filter = log->findChild<QComboBox*>(QStringLiteral("deviceLogFilter"));
    ASSERT_NE(filter, nullptr);
    // The entry is found by the command code stored with it and not by its label, so the wording
    // may change.
    filter->setCurrentIndex(filter->findData(0x10));
    const QStringList rows = log->shownText(false).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Without this check an empty list would pass the loop below without testing a single row.
    ASSERT_FALSE(rows.isEmpty());
    for (const QString& row : rows)
        EXPECT_TRUE(row.contains(QStringLiteral("\t0x10 "))) << row.toStdString();

    // "Save…" writes what is shown.
    const QString path = prefsDir_.filePath(QStringLiteral("trace.txt"));
    // Takes the place of the file dialog, which would otherwise wait for a person.
    DeviceLogWindow::setSavePathSource([&](QWidget*) { return path; });
    QTest::mouseClick(log->findChild<QWidget*>(QStringLiteral("deviceLogSave")), Qt::LeftButton);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString written = QString::fromUtf8(saved.readAll());
    // The filter is still set, so the file must hold the filtered rows and not the whole trace.
    EXPECT_EQ(written, log->shownText(false));
    EXPECT_TRUE(written.contains(QStringLiteral("0x10 key mode write, button 0, mode 2")));

    // Closed, the window stops following: the trace grows, the table not.
    log->close();
    const int closedRows = table->model()->rowCount();
    // Changing the tab makes the controller talk to the device, and waiting for idle lets that
    // traffic finish before the rows are counted again.
    controller().changeTab(1);
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_EQ(table->model()->rowCount(), closedRows);
}

// A keyboard step names its keys in the log, read from the modifier bits
// and the key codes of the frame written out by hand.
TEST(DeviceTraceText, AKeyboardStepNamesItsKeys) {
    // Entries are numbered in the order they were fed: three written frames are 0 to 2 and the
    // reply is 3.
    DeviceTrace trace;
    // Button 0, slot 1, report 6, 20 ms, 8 bytes: Ctrl+Shift, 0, M.
    trace.frameWritten(protocol::Bytes{0x72, 0x73, 0xAA, 0x13, 0x00, 0x01, 0x06, 0x00, 0x00, 0x00,
                                       0x14, 0x08, 0x03, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00});
    // A media step names no keys.
    trace.frameWritten(protocol::Bytes{0x72, 0x73, 0xAA, 0x13, 0x00, 0x02, 0x05, 0x00, 0x00, 0x00,
                                       0x14, 0x02, 0xE9, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    // A slot read and its reply: right Ctrl and Tab.
    trace.frameWritten(protocol::Bytes{0x72, 0x73, 0xBB, 0x13, 0x00, 0x03});
    // In the modifier byte, 0x10 is the bit for the right Ctrl key, unlike 0x01 for the left one,
    // and 0x2B is the key code of Tab.
    trace.replyRead(protocol::Bytes{0x04, 0x72, 0x73, 0xBB, 0x13, 0x00, 0x00, 0x03,
                                    0x06, 0x00, 0x00, 0x00, 0x0A, 0x08, 0x10, 0x00,
                                    0x2B, 0x00, 0x00, 0x00, 0x00, 0x00});
    ASSERT_EQ(trace.size(), 4);
    // The modifier byte 0x03 is 0x01 for Ctrl plus 0x02 for Shift. Key codes start with A at 0x04,
    // so 0x10 is twelve letters on, which is M.
    EXPECT_EQ(DeviceTrace::summaryText(trace.at(0)),
              QStringLiteral("0x13 macro data write, button 0, keys Ctrl+Shift+M"));
    // Here 0xE9 stands where a keyboard step has its modifiers. The report number, 5 and not 6,
    // keeps it from being read as keys.
    EXPECT_EQ(DeviceTrace::summaryText(trace.at(1)),
              QStringLiteral("0x13 macro data write, button 0"));
    EXPECT_TRUE(
        DeviceTrace::summaryText(trace.at(3)).endsWith(QStringLiteral(", keys Right Ctrl+Tab")))
        << DeviceTrace::summaryText(trace.at(3)).toStdString();
}

TEST_F(DeviceLogTest, EscapeClosesTheWindow) {
    start(QStringLiteral("en"));
    DeviceLogWindow* log = openLog();
    ASSERT_NE(log, nullptr);
    log->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(log));
    // The key goes to the table and not to the window, so this also shows that the table does not
    // keep Escape for itself.
    QTest::keyClick(log->findChild<QTableView*>(QStringLiteral("deviceLogTable")), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !log->isVisible(); }));
}

TEST(DeviceTraceRing, KeepsTheNewestEntries) {
    // There is room for three entries, so the fourth frame pushes out the oldest, 0x10. Index 0 is
    // then 0x11, the oldest one left, and index 2 is the newest.
    DeviceTrace trace(nullptr, 3);
    for (std::uint8_t code : {0x10, 0x11, 0x12, 0x13})
        trace.frameWritten(protocol::Bytes{0x72, 0x73, 0xAA, code});
    ASSERT_EQ(trace.size(), 3);
    EXPECT_EQ(trace.at(0).code, 0x11);
    EXPECT_EQ(trace.at(2).code, 0x13);
}

TEST_F(DeviceLogTest, AboutNamesVersionsAndTheConnectedDevice) {
    start(QStringLiteral("en"));
    // Asked before a device is attached, and without opening the box, since the text is built from
    // the controller alone.
    EXPECT_TRUE(
        AboutDialog::aboutText(controller()).contains(QStringLiteral("No device connected")));
    emulated_->attachMultiButton();
    emulated_->scan();
    trigger("aboutEntry");
    auto* about = view_->findChild<AboutDialog*>();
    ASSERT_NE(about, nullptr);
    const QString text = about->findChild<QLabel*>(QStringLiteral("aboutText"))->text();
    // The Qt version is asked for at run time, so the test holds for whichever Qt it runs with.
    for (const QString& expected :
         {QStringLiteral("Qt ") + QString::fromLatin1(qVersion()), QStringLiteral("hidapi "),
          QStringLiteral("USB id 7273:8378, usage page 0xFF00"), QStringLiteral("Product type 6")})
        EXPECT_TRUE(text.contains(expected)) << text.toStdString();
    about->close();
}

} // namespace
} // namespace pttkeys::test
