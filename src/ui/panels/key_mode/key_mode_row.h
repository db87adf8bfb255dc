// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QHBoxLayout;
class QRadioButton;

namespace pttkeys {

// One work mode of the Key Config card: a radio with the mode's label and,
// for the looping modes, the loop boxes on a line of their own under it (so
// a row fits a small window in every language). Tapping anywhere on the row
// chooses the mode.
class KeyModeRow : public QFrame {
    Q_OBJECT
public:
    KeyModeRow(int mode, const char* labelKey, QWidget* parent = nullptr);

    int mode() const { return mode_; }
    QRadioButton* radio() const { return radio_; }
    void addBox(QWidget* box);
    void setCurrent(bool current);

signals:
    void chosen(int mode);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int mode_;
    QRadioButton* radio_;
    QHBoxLayout* boxes_;
};

} // namespace pttkeys
