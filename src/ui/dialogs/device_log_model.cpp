// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/device_log_model.h"

#include "controller/device_trace.h"
#include "controller/translate.h"

#include <QFontDatabase>

namespace pttkeys {

// The model starts empty and not live; rows appear with the first setLive(true). The trace is held
// by reference and must outlive the model's use of it.
DeviceLogModel::DeviceLogModel(DeviceTrace& trace, QObject* parent)
    : QAbstractTableModel(parent), trace_(trace) {}

void DeviceLogModel::setLive(bool live) {
    // Without this check a second setLive(true) would connect the slots twice, and one new entry
    // would be inserted as two rows.
    if (live == live_)
        return;
    live_ = live;
    if (!live) {
        // Drops both connections made below. `rows_` keeps its last count until the model goes
        // live again.
        disconnect(&trace_, nullptr, this, nullptr);
        return;
    }
    // What happened to the trace in the meantime is unknown, so a full reset replaces single
    // insertions and removals.
    beginResetModel();
    rows_ = trace_.size();
    endResetModel();
    connect(&trace_, &DeviceTrace::appended, this, &DeviceLogModel::onAppended);
    connect(&trace_, &DeviceTrace::cleared, this, &DeviceLogModel::onCleared);
}

// When the trace discards its oldest entry to take a new one, row 0 goes first and the new row
// then joins at the end: 1000 rows become 999 and then 1000 again. `rows_` changes only between
// the begin and end calls, as Qt requires.
void DeviceLogModel::onAppended(bool droppedOldest) {
    if (droppedOldest && rows_ > 0) {
        beginRemoveRows({}, 0, 0);
        --rows_;
        endRemoveRows();
    }
    beginInsertRows({}, rows_, rows_);
    ++rows_;
    endInsertRows();
}

void DeviceLogModel::onCleared() {
    beginResetModel();
    rows_ = 0;
    endResetModel();
}

// `row` counts in the trace, so a row from a filtered view must be mapped back first.
QString DeviceLogModel::lineAt(int row) const {
    return DeviceTrace::lineText(trace_.at(row));
}

int DeviceLogModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : rows_;
}

int DeviceLogModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Column::kColumnCount;
}

QVariant DeviceLogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_)
        return {};
    const TraceEntry& entry = trace_.at(index.row());
    // Answered alike for every column, so a filter may ask at column 0.
    if (role == kCodeRole)
        return entry.kind == TraceEntry::Kind::line ? -1 : int(entry.code);
    if (role == Qt::FontRole && index.column() == Column::bytesColumn)
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The tooltip repeats the cell's text, which makes a cell cut off by its column readable in
    // full.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Column::timeColumn:
        return DeviceTrace::timeText(entry);
    case Column::directionColumn:
        return DeviceTrace::directionText(entry);
    case Column::commandColumn:
        return DeviceTrace::summaryText(entry);
    case Column::bytesColumn:
        return DeviceTrace::bytesText(entry);
    default:
        return {};
    }
}

QVariant DeviceLogModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Column::timeColumn:
        return translated("Time");
    case Column::directionColumn:
        return translated("Direction");
    case Column::commandColumn:
        return translated("Command");
    case Column::bytesColumn:
        return translated("Bytes");
    default:
        return {};
    }
}

} // namespace pttkeys
