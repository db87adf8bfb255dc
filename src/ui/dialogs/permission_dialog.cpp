// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/permission_dialog.h"

#include "controller/permission_advice.h"
#include "controller/translate.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/blocks/warning_heading.h"
#include "ui/theme/my_styles.h"
#include "ui/widgets/icon_font.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pttkeys {

namespace {
// The property that keeps a paragraph's plain text beside its marked-up one.
constexpr char kPlainText[] = "plainText";

// `paragraph` as rich text in which each of `commands` is set in the
// fixed-width face, kept on one line and isolated left to right: inside an
// Arabic sentence "ls -l /dev/hidraw*" would otherwise come out as
// "*ls -l /dev/hidraw".
QString withCommandsSet(const QString& paragraph, const QStringList& commands) {
    const QString face = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    QString html;
    qsizetype done = 0;
    while (done < paragraph.size()) {
        qsizetype next = -1;
        QString found;
        for (const QString& command : commands) {
            const qsizetype at = paragraph.indexOf(command, done);
            if (at >= 0 && (next < 0 || at < next))
                next = at, found = command;
        }
        if (next < 0)
            break;
        html += paragraph.mid(done, next - done).toHtmlEscaped();
        // U+2066 LEFT-TO-RIGHT ISOLATE ... U+2069 POP DIRECTIONAL ISOLATE.
        html += QStringLiteral("<span style=\"font-family:'%1'; white-space:nowrap\">"
                               "&#x2066;%2&#x2069;</span>")
                    .arg(face.toHtmlEscaped(), found.toHtmlEscaped());
        done = next + found.size();
    }
    return html + paragraph.mid(done).toHtmlEscaped();
}
} // namespace

PermissionDialog::PermissionDialog(const QString& node, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("permissionDialog"));
    setWindowTitle(translated("Why can't I connect?"));
    setMinimumWidth(520);

    QHBoxLayout* heading = buildWarningHeading(this, translated("Why can't I connect?"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(12);
    layout->addLayout(heading);

    auto* close = new QPushButton(translated("Close"), this);
    close->setObjectName(QStringLiteral("permissionClose"));
    close->setAccessibleName(close->text());
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);

    // No refusal known: the device is not attached (or opened normally),
    // and the steps are what to check. Otherwise the refused node and its
    // fix. Both are paragraphs with the command on its own; the command
    // goes into a box that keeps it on one selectable line.
    const QStringList paragraphs =
        (node.isEmpty() ? PermissionAdvice::notAttachedText() : PermissionAdvice::adviceText(node))
            .split(QStringLiteral("\n\n"));
    const QString command = PermissionAdvice::installRuleCommand();
    QStringList inlineCommands = PermissionAdvice::terminalChecks();
    if (!node.isEmpty())
        inlineCommands << node;
    int index = 0;
    for (const QString& paragraph : paragraphs) {
        if (paragraph == command) {
            auto* box = new QPlainTextEdit(command, this);
            box->setObjectName(QStringLiteral("permissionCommand"));
            box->setReadOnly(true);
            box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
            box->setFixedHeight(96);
            box->setAccessibleName(translated("Command"));
            box->setTabChangesFocus(true);
            layout->addWidget(box);
            continue;
        }
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::RichText);
        label->setText(withCommandsSet(paragraph, inlineCommands));
        label->setProperty(kPlainText, paragraph);
        // The first paragraph keeps the name the dialog's text had alone.
        label->setObjectName(index == 0 && node.isEmpty()
                                 ? QStringLiteral("permissionText")
                                 : QStringLiteral("permissionText%1").arg(index));
        ++index;
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    auto* copy = new QPushButton(translated("Copy command"), this);
    copy->setObjectName(QStringLiteral("permissionCopyCommand"));
    copy->setAccessibleName(copy->text());
    connect(copy, &QPushButton::clicked, this,
            [command] { QApplication::clipboard()->setText(command); });
    buttons->addWidget(copy);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    close->setDefault(true);
}

QString PermissionDialog::text() const {
    QStringList parts;
    for (const QLabel* label : findChildren<QLabel*>())
        if (label->objectName().startsWith(QLatin1String("permissionText")))
            parts << label->property(kPlainText).toString();
    if (const auto* box = findChild<QPlainTextEdit*>(QStringLiteral("permissionCommand")))
        parts << box->toPlainText();
    return parts.join(QLatin1Char('\n'));
}

PermissionDialog* PermissionDialog::showFor(const QString& node, QWidget* parent) {
    auto* dialog = new PermissionDialog(node, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

} // namespace pttkeys
