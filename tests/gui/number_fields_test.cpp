#include "home_view_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>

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

} // namespace
} // namespace pttkeys::test
