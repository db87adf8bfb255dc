// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace pttkeys {

class DeviceLogModel;
class DeviceTrace;

// "Device log": every frame written to the device and every reply read,
// decoded, with the diagnostic lines between them; filtered by command,
// copied or saved to a text file for a bug report. Follows the trace only
// while shown.
class DeviceLogWindow : public QWidget {
    Q_OBJECT
public:
    explicit DeviceLogWindow(DeviceTrace& trace, QWidget* parent = nullptr);

    // The shown rows (all of them, or the selected ones) as text lines.
    QString shownText(bool selectedOnly) const;
    void copyShown();
    // Asks where to save (through the path source) and writes the shown rows.
    void saveShown();

    // Where "Save…" writes; tests answer it instead of a file dialog. An
    // empty source restores the dialog; an empty answer cancels.
    using SavePathSource = std::function<QString(QWidget* parent)>;
    static void setSavePathSource(SavePathSource source);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildFilter();
    void applyFilter();
    void retranslate();

    DeviceLogModel* model_;
    QSortFilterProxyModel* filtered_;
    QLabel* filterLabel_;
    QComboBox* filter_;
    QTableView* table_;
    QPushButton* copy_;
    QPushButton* save_;
    QLabel* status_;
};

} // namespace pttkeys
