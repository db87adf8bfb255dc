// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace pttkeys {

// A one-line label that cuts its text with an ellipsis when the space is too
// narrow, instead of widening the card or wrapping. The full text stays the
// label's text, so screen readers read all of it, and is its tooltip, so a
// pointer can still reveal what is cut.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // Sets the text and the tooltip together.
    void setFullText(const QString& text);

    // True when the text does not fit and is drawn cut.
    bool isElided() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pttkeys
