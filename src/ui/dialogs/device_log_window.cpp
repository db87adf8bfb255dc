// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/device_log_window.h"

#include "controller/translate.h"
#include "protocol/frame_description.h"
#include "ui/blocks/accessible_combo.h"
#include "ui/dialogs/device_log_model.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <map>
#include <set>

namespace pttkeys {

namespace {

// Differs from -1, which the model already uses for diagnostic lines.
constexpr int kAllRows = -2;
// Must equal what the model returns under `kCodeRole` for a diagnostic line, since the filter
// compares the two directly.
constexpr int kLinesOnly = -1;

// One source shared by all windows, created on first use. While it is empty, saveShown opens the
// real file dialog.
DeviceLogWindow::SavePathSource& savePathSource() {
    static DeviceLogWindow::SavePathSource source;
    return source;
}

// Keeps the rows of one command code (or only the diagnostic lines).
class CodeFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setCode(int code) {
        // Set before the invalidation, which makes the proxy ask filterAcceptsRow again with the
        // new code.
        code_ = code;
        invalidateRowsFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        if (code_ == kAllRows)
            return true;
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        return sourceModel()->data(index, DeviceLogModel::kCodeRole).toInt() == code_;
    }

private:
    int code_ = kAllRows;
};

} // namespace

// The window builds its parts here, but the table stays empty until showEvent makes the model
// live. Entries then travel from the trace through `model_` and the code filter to the table. The
// child objects have the window as parent and are deleted with it.
DeviceLogWindow::DeviceLogWindow(DeviceTrace& trace, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(new DeviceLogModel(trace, this)),
      filtered_(new CodeFilter(this)), filterLabel_(new QLabel(this)), filter_(new QComboBox(this)),
      table_(new QTableView(this)), copy_(new QPushButton(this)), save_(new QPushButton(this)),
      status_(new QLabel(this)) {
    setObjectName(QStringLiteral("deviceLogWindow"));
    resize(860, 480);
    // A window of its own that the keyboard can close, like a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName(QStringLiteral("deviceLogClose"));
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    filtered_->setSourceModel(model_);

    filter_->setObjectName(QStringLiteral("deviceLogFilter"));
    filterLabel_->setBuddy(filter_);
    // Filled before the change signal is connected, because adding the first item makes it
    // current. Nothing is lost: that item means all rows, which is also the filter's starting
    // state.
    buildFilter();
    acceptAccessibleChoices(filter_);
    connect(filter_, &QComboBox::currentIndexChanged, this, &DeviceLogWindow::applyFilter);

    table_->setObjectName(QStringLiteral("deviceLogTable"));
    // The view sees the proxy, so its row numbers and its selection are those of the filtered
    // list, not of the trace.
    table_->setModel(filtered_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(22);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setColumnWidth(DeviceLogModel::timeColumn, 100);
    table_->setColumnWidth(DeviceLogModel::directionColumn, 80);
    table_->setColumnWidth(DeviceLogModel::commandColumn, 330);
    // New rows keep the view at the bottom when it was there.
    connect(filtered_, &QAbstractItemModel::rowsInserted, this, [this] {
        // Someone who has scrolled up to read is left in place. The slack is one default section
        // size, 22, in the bar's own units: with a maximum of 500, a value of 478 or more follows
        // the new row.
        QScrollBar* bar = table_->verticalScrollBar();
        if (bar->value() >= bar->maximum() - table_->verticalHeader()->defaultSectionSize())
            table_->scrollToBottom();
    });

    copy_->setObjectName(QStringLiteral("deviceLogCopy"));
    save_->setObjectName(QStringLiteral("deviceLogSave"));
    status_->setObjectName(QStringLiteral("deviceLogStatus"));
    connect(copy_, &QPushButton::clicked, this, &DeviceLogWindow::copyShown);
    connect(save_, &QPushButton::clicked, this, &DeviceLogWindow::saveShown);

    auto* top = new QHBoxLayout;
    top->addWidget(filterLabel_);
    top->addWidget(filter_, 1);
    top->addStretch(1);
    top->addWidget(copy_);
    top->addWidget(save_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addWidget(status_);
    // Comes last because it needs the widgets and the first two filter items to exist.
    retranslate();
}

// Item texts are for reading only; the filter works from the code stored as item data. The two
// general choices must stay at positions 0 and 1, where retranslate fills in their empty texts.
void DeviceLogWindow::buildFilter() {
    filter_->addItem(QString(), kAllRows);
    filter_->addItem(QString(), kLinesOnly);
    // One entry per command code, naming both directions where both exist.
    std::map<int, QStringList> names;
    // The map sorts the entries by code and gathers the names that share one, while the contains
    // check drops repeats.
    for (const protocol::CommandName& command : protocol::commandNames()) {
        QStringList& list = names[command.code];
        const QString name = QString::fromLatin1(command.name);
        if (!list.contains(name))
            list << name;
    }
    // The code is shown as at least two hexadecimal digits: code 10 with names A and B reads "0x0A
    // A / B".
    for (const auto& [code, list] : names)
        filter_->addItem(
            QStringLiteral("0x%1 %2").arg(
                QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0')),
                list.join(QStringLiteral(" / "))),
            code);
}

void DeviceLogWindow::applyFilter() {
    // The cast holds because the constructor puts a CodeFilter into `filtered_`; another kind of
    // proxy there would break it.
    static_cast<CodeFilter*>(filtered_)->setCode(filter_->currentData().toInt());
}

void DeviceLogWindow::retranslate() {
    setWindowTitle(translated("Device log"));
    filterLabel_->setText(translated("Command:"));
    filter_->setAccessibleName(translated("Command:"));
    // Addressed by position, so this relies on the order set in buildFilter. The entries for
    // single codes are not touched.
    filter_->setItemText(0, translated("All commands"));
    filter_->setItemText(1, translated("Diagnostic lines"));
    table_->setAccessibleName(translated("Device log"));
    copy_->setText(translated("Copy"));
    copy_->setAccessibleName(copy_->text());
    save_->setText(translated("Save…"));
    save_->setAccessibleName(save_->text());
}

void DeviceLogWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void DeviceLogWindow::showEvent(QShowEvent* event) {
    // Going live first matters: the reset brings in the rows, and only then is there a newest one
    // to scroll to.
    model_->setLive(true);
    table_->scrollToBottom();
    QWidget::showEvent(event);
}

void DeviceLogWindow::hideEvent(QHideEvent* event) {
    // A hidden window costs no row updates; showing it again catches up by a reset.
    model_->setLive(false);
    QWidget::hideEvent(event);
}

// Builds the text for Copy and Save in table order, with a newline after the last line too. With
// no rows to give, the result is an empty string.
QString DeviceLogWindow::shownText(bool selectedOnly) const {
    // selectedRows need not come in table order, so the numbers serve only for lookup while the
    // loop below sets the order.
    std::set<int> selected;
    if (selectedOnly)
        for (const QModelIndex& index : table_->selectionModel()->selectedRows())
            selected.insert(index.row());
    QStringList lines;
    for (int row = 0; row < filtered_->rowCount(); ++row) {
        if (selectedOnly && !selected.count(row))
            continue;
        // lineAt wants a trace row. Under a filter the first shown row may be, say, row 7 of the
        // trace, hence the mapping.
        lines << model_->lineAt(filtered_->mapToSource(filtered_->index(row, 0)).row());
    }
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void DeviceLogWindow::copyShown() {
    // A selection narrows the copy; without one every shown row goes.
    const bool selectedOnly = table_->selectionModel()->hasSelection();
    QApplication::clipboard()->setText(shownText(selectedOnly));
}

void DeviceLogWindow::saveShown() {
    QString path;
    if (savePathSource()) {
        path = savePathSource()(this);
    } else {
        path = QFileDialog::getSaveFileName(this, translated("Save the device log"),
                                            QStringLiteral("pttkeys-device-log.txt"),
                                            translated("Text files (*.txt)"));
    }
    // Cancelling the file dialog gives an empty path. The status line then keeps its earlier
    // message.
    if (path.isEmpty())
        return;
    QFile file(path);
    // Gathered after the path is chosen, so it holds the rows shown at that moment. Unlike Copy,
    // saving ignores the selection and takes all the shown rows.
    const QByteArray text = shownText(false).toUtf8();
    // The steps run in order and stop at the first failure. The flush belongs to the test: data
    // may still sit in Qt's buffer after write, and an error such as a full disk would otherwise
    // surface only after success was reported. An existing file is replaced.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) &&
                         file.write(text) == text.size() && file.flush();
    // The path is put in after translation, so the text looked up stays the same for any file.
    status_->setText((written ? translated("Device log saved to %1")
                              : translated("Saving the device log to %1 failed"))
                         .arg(path));
}

void DeviceLogWindow::setSavePathSource(SavePathSource source) {
    // Applies to all windows at once and stays until replaced; passing an empty source brings the
    // file dialog back.
    savePathSource() = std::move(source);
}

} // namespace pttkeys
