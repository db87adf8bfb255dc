// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

namespace pttkeys {

// A small on/off switch: a rounded track with a round knob that sits right
// (and the track turns blue) while it is on. Keyboard and assistive
// technology see a checkable button.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pttkeys
