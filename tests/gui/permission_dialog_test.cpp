// SPDX-License-Identifier: GPL-3.0-or-later
#include "home_view_fixture.h"
#include "ui/dialogs/permission_dialog.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace pttkeys::test {
namespace {

// The paragraph of `dialog` whose text holds `command`, laid out as in a
// right-to-left window, on one line.
struct LaidOutParagraph {
    std::unique_ptr<QTextDocument> document = std::make_unique<QTextDocument>();
    int start = -1; // where the command begins in the document

    LaidOutParagraph(const PermissionDialog& dialog, const QString& command) {
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->text().contains(command.toHtmlEscaped()))
                continue;
            document->setHtml(label->text());
            QTextOption option = document->defaultTextOption();
            option.setTextDirection(Qt::RightToLeft);
            document->setDefaultTextOption(option);
            document->setTextWidth(4000);
            document->documentLayout()->documentSize(); // lays the text out now
            start = static_cast<int>(document->toPlainText().indexOf(command));
        }
    }

    // The left edge of the character at `offset` within the command.
    qreal leftOf(int offset) const {
        const QTextBlock block = document->findBlock(start + offset);
        const QList<QGlyphRun> runs =
            block.layout()->glyphRuns(start + offset - block.position(), 1);
        return runs.isEmpty() ? -1 : runs.front().boundingRect().left();
    }
};

// In Arabic the commands inside the connection help keep their order and
// are set in the fixed-width face: "ls -l /dev/hidraw*", not
// "*ls -l /dev/hidraw".
TEST_F(HomeViewTest, CommandsInTheConnectionHelpReadLeftToRightInArabic) {
    start(QStringLiteral("ar"));
    ASSERT_TRUE(view_->isRightToLeft());
    PermissionDialog dialog(QString{});
    dialog.show();
    const QString fixedFace = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    for (const QString& command :
         {QStringLiteral("ls -l /dev/hidraw*"), QStringLiteral("lsusb -d 7273:")}) {
        SCOPED_TRACE(command.toStdString());
        const LaidOutParagraph paragraph(dialog, command);
        ASSERT_GE(paragraph.start, 0) << "the command is in the help";
        // Its first character stands left of its last.
        EXPECT_LT(paragraph.leftOf(0), paragraph.leftOf(static_cast<int>(command.size()) - 1));
        // It is set in the fixed-width face.
        QTextCursor inside(paragraph.document.get());
        inside.setPosition(paragraph.start + 1);
        EXPECT_TRUE(inside.charFormat().fontFamilies().toStringList().contains(fixedFace));
        // The text the dialog gives (to copy, to test) is the plain sentence.
        EXPECT_TRUE(dialog.text().contains(command));
    }
}

} // namespace
} // namespace pttkeys::test
