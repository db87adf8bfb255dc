// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/num_field.h"
#include "ui/blocks/panel_blocks.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace pttkeys {
namespace {

// Numbers reach the callback while the text is being edited, with no Enter or focus change; text
// that is no number, or none at all, arrives as 0.
TEST(NumField, EditsAreReadAsDecimalNumbersAndUnreadableTextAsZero) {
    // Declared before the field, whose callback writes to it by reference, so it outlives the
    // field.
    std::vector<double> seen;
    std::unique_ptr<NumField> field(buildNumField(
        "Loop Count", [&](double value) { seen.push_back(value); }, 99.6));
    // The starting value is shown rounded to a whole number, 99.6 as "100", though a typed "12.5"
    // keeps its fraction.
    EXPECT_EQ(field->lineEdit()->text(), QStringLiteral("100"));
    EXPECT_EQ(field->lineEdit()->accessibleName(), QStringLiteral("Loop Count"));

    const std::pair<const char*, double> edits[] = {
        {"25", 25}, {"12.5", 12.5}, {"abc", 0}, {"", 0}, {"-3", -3}};
    for (const auto& [text, expected] : edits) {
        field->lineEdit()->clear();
        // Emptied after the field is, so that a report caused by clear() cannot pass for one
        // caused by typing.
        seen.clear();
        // Typing an empty string presses no key and would leave nothing to check.
        if (*text == '\0') {
            // Typing, then erasing: the last edit leaves the empty text.
            QTest::keyClicks(field->lineEdit(), QStringLiteral("7"));
            QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
        } else {
            QTest::keyClicks(field->lineEdit(), QString::fromLatin1(text));
        }
        ASSERT_FALSE(seen.empty()) << text;
        // Only the last report counts: "25" may pass through 2 on its way.
        EXPECT_EQ(seen.back(), expected) << text;
    }
}

TEST(NumField, RefreshKeepsTextThatAlreadyMeansTheValue) {
    std::unique_ptr<NumField> field(buildNumField("Loop Count", {}, 5));
    field->lineEdit()->setText(QStringLiteral("5.0"));
    field->setValue(5);
    EXPECT_EQ(field->lineEdit()->text(), QStringLiteral("5.0"));
    // 7.4 differs from the 5 that "5.0" stands for, so the text is replaced, again rounded.
    field->setValue(7.4);
    EXPECT_EQ(field->lineEdit()->text(), QStringLiteral("7"));
}

TEST(BuildButton, WithoutActionTheButtonIsDisabled) {
    std::unique_ptr<QPushButton> inert(buildButton("Apply", QStringLiteral("check"), {}));
    EXPECT_FALSE(inert->isEnabled());
    int clicks = 0;
    // The empty action above disables its button; this one differs only in having something to
    // call.
    std::unique_ptr<QPushButton> live(
        buildButton("Apply", QStringLiteral("check"), [&] { ++clicks; }));
    EXPECT_TRUE(live->isEnabled());
    EXPECT_EQ(live->accessibleName(), QStringLiteral("Apply"));
    QTest::mouseClick(live.get(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace pttkeys
