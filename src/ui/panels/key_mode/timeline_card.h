// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QSpinBox;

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

    HomeController& controller_;
    QLabel* holdLabel_;
    QSpinBox* hold_;
    QLabel* note_;
    TimelineChart* chart_;
    QListWidget* list_;
    QLabel* help_;
    // The button whose unknown configuration was asked for last, so a
    // refresh does not ask again and again.
    int askedFor_ = -1;
};

} // namespace pttkeys
