// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "ui/blocks/number_note.h"
#include "ui/home/tab_row.h"
#include "ui/home/tabs.h"
#include "ui/theme/my_theme.h"
#include "ui/toast/app_snack_bar.h"
#include "ui/toast/custom_snack_bar.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace pttkeys::test {
namespace {

// The window as the program draws it (its style sheet sets the paddings
// that decide what fits), at the size of a small screen.
class SmallScreenTest : public HomeViewTest {
protected:
    void SetUp() override {
        HomeViewTest::SetUp();
        MyTheme::apply(*qApp);
    }
    void TearDown() override {
        HomeViewTest::TearDown();
        qApp->setStyleSheet(QString());
    }

    void connectAt(const char* language, QSize size) {
        start(QString::fromLatin1(language));
        view_->resize(size);
        auto firmware = emulated_->attachMultiButton();
        // A looping mode, so Key Config shows its loop boxes filled.
        auto settings = firmware->working();
        settings.buttons[0].keyMode = 2;
        firmware->setWorking(settings);
        emulated_->scan();
        settle();
    }

    void showTab(int index) {
        controller().changeTab(index);
        ASSERT_TRUE(emulated_->waitIdle());
        settle();
    }

    // Where `widget` stands in the window.
    QPoint placeOf(const char* objectName) {
        QWidget* widget = find(objectName);
        EXPECT_NE(widget, nullptr) << objectName;
        return widget ? widget->mapTo(view_.get(), QPoint(0, 0)) : QPoint();
    }
};

class EveryLanguage : public SmallScreenTest, public ::testing::WithParamInterface<const char*> {};

// Every tab fits 800 x 600 across: what does not fit the height scrolls
// down, nothing needs a sideways scroll, in each language.
TEST_P(EveryLanguage, EveryTabFitsASmallScreenWithoutSidewaysScrolling) {
    connectAt(GetParam(), {800, 600});
    for (int index = 0; index < TabRow::kTabCount; ++index) {
        SCOPED_TRACE(tabTable()[static_cast<std::size_t>(index)].objectName);
        showTab(index);
        const QByteArray pageName = QStringLiteral("panelScroll_%1").arg(index).toLatin1();
        auto* page = find<QScrollArea>(pageName.constData());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
        EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(page->widget()->minimumSizeHint().width(), page->viewport()->width());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, ::testing::Values("en", "zh", "ar"));

// A note that appears or changes beside or under a field while the person
// types, or when editing ends, moves no field of the card.
TEST_F(SmallScreenTest, NotesDoNotMoveTheFields) {
    connectAt("en", {800, 600});
    struct Case {
        int tab;
        const char* field;
        const char* typed;
        std::vector<const char*> steady; // fields that must stay where they are
    } cases[] = {
        // "not known" becomes "not yet sent to the device" beside the fields.
        {1,
         "loopIntervalField_2",
         "250",
         {"loopIntervalField_2", "loopCountField", "loopIntervalField_3", "keyModeSaveButton"}},
        // "Largest is 65535" appears under the field.
        {1,
         "loopIntervalField_2",
         "99999999",
         {"loopIntervalField_2", "loopCountField", "loopIntervalField_3", "keyModeSaveButton"}},
        {1, "loopCountField", "-5", {"loopIntervalField_2", "loopCountField", "keyModeSaveButton"}},
        {5,
         "autoShutdownField",
         "70000",
         {"autoShutdownField", "autoShutdownSaveButton", "restartButton", "shutdownButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.typed + "'");
        showTab(c.tab);
        std::vector<QPoint> before;
        for (const char* name : c.steady)
            before.push_back(placeOf(name));
        auto* edit = find<QLineEdit>(c.field);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        settle();
        for (std::size_t i = 0; i < c.steady.size(); ++i)
            EXPECT_EQ(placeOf(c.steady[i]), before[i]) << "while typing: " << c.steady[i];
        QTest::keyClick(edit, Qt::Key_Return);
        settle();
        for (std::size_t i = 0; i < c.steady.size(); ++i)
            EXPECT_EQ(placeOf(c.steady[i]), before[i]) << "after editing: " << c.steady[i];
    }
    // The clamp was explained, so the notes above did change.
    EXPECT_FALSE(
        find<QLineEdit>("autoShutdownField")->parentWidget()->findChild<NumberNote*>()->isHidden());
}

// The no-device screen keeps its content where it is while a message shows
// at the bottom of the window.
TEST_F(SmallScreenTest, NoDeviceContentStaysPutWhileAMessageShows) {
    start(QStringLiteral("en"));
    view_->resize(800, 600);
    emulated_->scan();
    settle();
    ASSERT_TRUE(view_->showsNoDeviceState());
    const QPoint heading = placeOf("noDeviceHeading");
    const QPoint rescan = placeOf("noDeviceRescan");
    CustomSnackBar::showFailure(QStringLiteral("No device found"));
    settle();
    ASSERT_NE(currentSnackBar(), nullptr);
    EXPECT_EQ(placeOf("noDeviceHeading"), heading);
    EXPECT_EQ(placeOf("noDeviceRescan"), rescan);
    // The message still covers none of it.
    const QRect toast = currentSnackBar()->geometry();
    auto* button = find("noDeviceDemo");
    EXPECT_FALSE(toast.intersects(QRect(button->mapTo(view_.get(), QPoint(0, 0)), button->size())));
}

} // namespace
} // namespace pttkeys::test
