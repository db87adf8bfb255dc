// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QSpinBox;
class QToolButton;

namespace pttkeys {

class HomeController;
class TimelineChart;

// What the shown button sends, as its configuration on the screen stands
// (unsaved edits included): a chart with time across and, beside it, the
// list of events, which is also what a screen reader reads. A field sets how
// long the button is held (in mode 3: when it is pressed again), and a note
// says what the chart assumes of the device.
class TimelineCard : public QWidget {
    Q_OBJECT
public:
    explicit TimelineCard(HomeController& controller, QWidget* parent = nullptr);

    void refresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showHelpArrow();
    // The list's rows: a line and where it comes from (none for the
    // button's own presses and releases).
    void setRows(const std::vector<std::pair<QString, QString>>& rows);

    HomeController& controller_;
    QLabel* holdLabel_;
    QSpinBox* hold_;
    QLabel* note_;
    TimelineChart* chart_;
    QListWidget* list_;
    QToolButton* helpToggle_;
    QLabel* help_;
};

} // namespace pttkeys
