// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>

class QPainter;

namespace pttkeys {

// A small rounded tile of one colour that can be clicked or, with the
// keyboard focus on it, pressed with Space. Its accessible name is the
// colour as "#RRGGBB" unless the owner gives it another.
class ColorSwatchButton : public QAbstractButton {
    Q_OBJECT
public:
    ColorSwatchButton(const QColor& color, QSize size, double radius, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return color_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The tile as the button shows it now (hover and focus rings included).
    void paintTile(QPainter& painter) const;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor color_;
    QSize size_;
    double radius_;
    bool hovered_ = false;
};

} // namespace pttkeys
