// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controller/timeline/button_timeline.h"

#include <QWidget>

namespace pttkeys {

// A compact drawing of a button's timeline: time runs across (from the
// right in a right-to-left language), one lane for the button's presses and
// releases and one for each kind of report it sends, held keys and buttons
// as bars. It only shows; the list beside it is what a screen reader reads.
class TimelineChart : public QWidget {
    Q_OBJECT
public:
    explicit TimelineChart(QWidget* parent = nullptr);

    void setTimeline(const Timeline& timeline, const QString& buttonLabel);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Lane { button, keyboard, mouse, media, raw };
    std::vector<Lane> lanes() const;

    Timeline timeline_;
    QString buttonLabel_;
};

} // namespace pttkeys
