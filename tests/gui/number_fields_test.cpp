// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "ui/blocks/number_note.h"
#include "ui/dialogs/question_dialog.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace pttkeys::test {
namespace {

class NumberFieldsTest : public HomeViewTest {
protected:
    // A device whose first button loops a counted number of times, so its
    // save sends both loop values.
    std::shared_ptr<emulator::MultiButtonDevice> connect() {
        start(QStringLiteral("en"));
        auto firmware = emulated_->attachMultiButton();
        auto settings = firmware->working();
        settings.buttons[0].keyMode = 2;
        firmware->setWorking(settings);
        emulated_->scan();
        return firmware;
    }

    // Replaces the field's text key by key, as a person does.
    QLineEdit* typeInto(const char* tab, const char* field, const char* typed) {
        click(tab);
        EXPECT_TRUE(emulated_->waitIdle());
        auto* edit = find<QLineEdit>(field);
        if (!edit)
            return nullptr;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromLatin1(typed));
        return edit;
    }
};

TEST_F(NumberFieldsTest, KeepWhatIsTypedAndShowAndSendTheClampedNumberWhenEditingEnds) {
    auto firmware = connect();
    struct Case {
        const char* tab;
        const char* field;
        const char* typed;
        // Editing ends with Enter, or with a save activated from the
        // keyboard (the field keeps the focus, so the save starts first).
        const char* save;
        const char* finished;
        // The frame of the save and where in it the number stands.
        std::uint8_t command;
        std::size_t valueAt;
        protocol::Bytes value;
    } cases[] = {
        // A cleared field no longer jumps back to its default under the
        // cursor, so "250" is not appended to "100".
        {"tabKeyConfig", "loopIntervalField_2", "250", nullptr, "250", 0, 0, {}},
        {"tabKeyConfig", "loopIntervalField_3", "", nullptr, "100", 0, 0, {}},
        // The sign stays: "-5" does not become "15".
        {"tabKeyConfig", "loopCountField", "-5", nullptr, "1", 0, 0, {}},
        {"tabKeyConfig", "loopCountField", "-5", "keyModeSaveButton", "1", 0x12, 5, {0, 0, 0, 1}},
        {"tabDevice", "autoShutdownField", "-5", nullptr, "0", 0, 0, {}},
        {"tabDevice", "autoShutdownField", "x", nullptr, "0", 0, 0, {}},
        {"tabDevice", "autoShutdownField", "70000", nullptr, "65535", 0, 0, {}},
        {"tabDevice",
         "autoShutdownField",
         "70000",
         "autoShutdownSaveButton",
         "65535",
         0x1C,
         4,
         {0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.typed + "'" + (c.save ? " saved" : ""));
        QLineEdit* edit = typeInto(c.tab, c.field, c.typed);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed)) << "kept while typing";
        firmware->clearReceived();
        if (c.save)
            find<QAbstractButton>(c.save)->click();
        else
            QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.finished));
        ASSERT_TRUE(emulated_->waitIdle());
        if (!c.save)
            continue;
        int found = 0;
        for (const auto& frame : firmware->receivedFrames()) {
            if (frame[2] != 0xAA || frame[3] != c.command)
                continue;
            ++found;
            EXPECT_EQ(protocol::Bytes(frame.begin() + static_cast<std::ptrdiff_t>(c.valueAt),
                                      frame.begin() +
                                          static_cast<std::ptrdiff_t>(c.valueAt + c.value.size())),
                      c.value);
        }
        EXPECT_GT(found, 0) << "the save sent the number";
    }
}

// A number that is not what was typed says why, under its field, in the
// window's language; typing again takes the note away.
TEST_F(NumberFieldsTest, AClampedNumberSaysWhyUnderItsField) {
    struct Case {
        const char* language;
        const char* tab;
        const char* field;
        const char* typed;
        const char* note; // empty: no note
    } cases[] = {
        {"en", "tabDevice", "autoShutdownField", "99999999", "Largest is 65535"},
        {"en", "tabDevice", "autoShutdownField", "abc", "Not a number: set to 0"},
        {"en", "tabDevice", "autoShutdownField", "300", ""},
        {"en", "tabKeyConfig", "loopCountField", "-5", "Smallest is 1"},
        {"en", "tabKeyConfig", "loopIntervalField_2", "250", ""},
        {"zh", "tabDevice", "autoShutdownField", "99999999", "最大值为 65535"},
        {"zh", "tabDevice", "autoShutdownField", "abc", "不是数字：已设为 0"},
        {"zh", "tabKeyConfig", "loopCountField", "-5", "最小值为 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.field + " '" + c.typed + "'");
        view_.reset();
        emulated_.reset();
        MySharedPref::close();
        start(QString::fromLatin1(c.language));
        auto firmware = emulated_->attachMultiButton();
        auto settings = firmware->working();
        settings.buttons[0].keyMode = 2;
        firmware->setWorking(settings);
        emulated_->scan();
        QLineEdit* edit = typeInto(c.tab, c.field, c.typed);
        ASSERT_NE(edit, nullptr);
        QTest::keyClick(edit, Qt::Key_Return);
        NumberNote* note = nullptr;
        for (QWidget* box = edit->parentWidget(); box && !note; box = box->parentWidget())
            note = box->findChild<NumberNote*>();
        ASSERT_NE(note, nullptr);
        const QString expected = QString::fromUtf8(c.note);
        EXPECT_EQ(note->isHidden(), expected.isEmpty());
        if (!expected.isEmpty()) {
            EXPECT_EQ(note->text(), expected);
            QTest::keyClick(edit, Qt::Key_1);
            EXPECT_TRUE(note->isHidden()) << "typing again takes the note away";
        }
    }
}

// Typing a number too large and clicking Save once saves: the correction the
// field makes when the click takes the focus from it does not swallow the
// click. The press and the release land where a person's pointer is, with
// the window's own work done between them, ten times at ten spots. The
// window is just tall enough for the tab, where a note that took a line of
// its own would bring the scroll bar in and move the button from under the
// pointer.
TEST_F(NumberFieldsTest, TheFirstClickOnSaveAfterTypingSaves) {
    auto firmware = connect();
    view_->resize(800, 600);
    view_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
    click("tabDevice");
    ASSERT_TRUE(emulated_->waitIdle());
    settle();
    auto* page = find<QScrollArea>("panelScroll_5");
    ASSERT_NE(page, nullptr);
    view_->resize(800, view_->height() + page->verticalScrollBar()->maximum());
    settle();
    while (page->verticalScrollBar()->maximum() > 0) {
        view_->resize(800, view_->height() + 1);
        settle();
    }
    auto* save = find<QAbstractButton>("autoShutdownSaveButton");
    ASSERT_NE(save, nullptr);
    auto shutdownWrites = [&] {
        std::vector<protocol::Bytes> values;
        for (const auto& frame : firmware->receivedFrames())
            if (frame[2] == 0xAA && frame[3] == 0x1C)
                values.push_back({frame[4], frame[5]});
        return values;
    };
    for (int attempt = 0; attempt < 10; ++attempt) {
        SCOPED_TRACE(attempt);
        // The device holds another time each round (the tab reads it again).
        auto settings = firmware->working();
        settings.autoShutdownSeconds = 300;
        firmware->setWorking(settings);
        QLineEdit* edit = typeInto("tabDevice", "autoShutdownField", "70000");
        ASSERT_NE(edit, nullptr);
        // The last round's toast gives its strip of the window back.
        if (CustomSnackBar* toast = currentSnackBar())
            toast->hide();
        settle();
        ASSERT_EQ(page->verticalScrollBar()->maximum(), 0);
        firmware->clearReceived();
        // Near the button's end edge, where a button that moved by the
        // width of a scroll bar is no longer under the pointer; high and low.
        const QPoint spot(save->width() - 3 - attempt, attempt % 3 == 0   ? 2
                                                       : attempt % 3 == 1 ? save->height() / 2
                                                                          : save->height() - 3);
        const QPoint inWindow = save->mapTo(view_.get(), spot);
        QTest::mousePress(view_->windowHandle(), Qt::LeftButton, {}, inWindow);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QTest::mouseRelease(view_->windowHandle(), Qt::LeftButton, {}, inWindow);
        ASSERT_TRUE(emulated_->waitIdle());
        EXPECT_EQ(edit->text(), QStringLiteral("65535"));
        const std::vector<protocol::Bytes> sent = shutdownWrites();
        ASSERT_FALSE(sent.empty()) << "the click sent nothing";
        EXPECT_EQ(sent.front(), (protocol::Bytes{0xFF, 0xFF}));
    }
}

// In an Arabic window a number reads as it is typed: "-1" keeps its minus
// sign before the digit on screen, where a right-to-left field shows "1-".
TEST_F(NumberFieldsTest, ANegativeNumberReadsLeftToRightInArabic) {
    start(QStringLiteral("ar"));
    emulated_->attachMultiButton();
    emulated_->scan();
    for (const auto& [tab, field] : {std::pair{"tabKeyConfig", "loopCountField"},
                                     std::pair{"tabDevice", "autoShutdownField"}}) {
        SCOPED_TRACE(field);
        QLineEdit* edit = typeInto(tab, field, "-1");
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(view_->isRightToLeft());
        EXPECT_EQ(edit->text(), QStringLiteral("-1"));
        // Where Qt puts the cursor before, between and after the two
        // characters: from left to right in the order they were typed.
        std::vector<int> edges;
        for (int position = 0; position <= 2; ++position) {
            edit->setCursorPosition(position);
            edges.push_back(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x());
        }
        EXPECT_LT(edges[0], edges[1]);
        EXPECT_LT(edges[1], edges[2]);
    }
}

// A text that would switch auto-shutdown off asks first; "Cancel" sends
// nothing, "Confirm" sends 0. A typed 0 asks nothing.
TEST_F(NumberFieldsTest, ASaveThatTurnsAutoShutdownOffAsksFirst) {
    auto firmware = connect();
    QStringList asked;
    bool answer = false;
    QuestionDialog::setAnswerSource([&](QWidget*, const QString& question) {
        asked << question;
        return answer;
    });
    auto shutdownWrites = [&] {
        int writes = 0;
        for (const auto& frame : firmware->receivedFrames())
            writes += frame[2] == 0xAA && frame[3] == 0x1C ? 1 : 0;
        return writes;
    };
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        answer = confirm;
        asked.clear();
        QLineEdit* edit = typeInto("tabDevice", "autoShutdownField", "abc");
        ASSERT_NE(edit, nullptr);
        firmware->clearReceived();
        find<QAbstractButton>("autoShutdownSaveButton")->click();
        ASSERT_TRUE(emulated_->waitIdle());
        EXPECT_EQ(asked, QStringList{QStringLiteral("Auto-shutdown will be off. Save?")});
        EXPECT_EQ(shutdownWrites() > 0, confirm);
    }
    asked.clear();
    typeInto("tabDevice", "autoShutdownField", "0");
    firmware->clearReceived();
    find<QAbstractButton>("autoShutdownSaveButton")->click();
    ASSERT_TRUE(emulated_->waitIdle());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_GT(shutdownWrites(), 0);
    QuestionDialog::setAnswerSource({});
}

} // namespace
} // namespace pttkeys::test
