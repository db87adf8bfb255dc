// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

namespace pttkeys {

class DeviceTrace;

// The device trace as a table. Cells are formatted when a view asks for
// them, so only the rows on screen cost anything; while not live the model
// does not follow the trace at all.
class DeviceLogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { timeColumn, directionColumn, commandColumn, bytesColumn, kColumnCount };
    // The command code of a row, or -1 for a diagnostic line.
    static constexpr int kCodeRole = Qt::UserRole + 1;

    explicit DeviceLogModel(DeviceTrace& trace, QObject* parent = nullptr);

    // Follows the trace while live; going live catches up at once.
    void setLive(bool live);
    bool isLive() const { return live_; }

    // The row as one line of text, as Copy and Save write it.
    QString lineAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void onAppended(bool droppedOldest);
    void onCleared();

    DeviceTrace& trace_;
    bool live_ = false;
    int rows_ = 0;
};

} // namespace pttkeys
