// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keys/keyboard_entity.h"
#include "ui/widgets/key_face.h"

#include <QAbstractButton>

namespace pttkeys {

// One key of an on-screen keyboard. It shows the key's label or icon, amber
// while the key's `selected` mark is set, and exposes the key to assistive
// technology by its tooltip text, with the mark as the checked state. The
// mark itself belongs to the key table; the button only draws it.
class VirtualKeyButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr QRgb kSelectedColor = 0xFFFFA000; // amber
    static constexpr QRgb kBorderColor = 0xFF4FC3F7;   // light blue
    static constexpr double kCornerRadius = 5;

    explicit VirtualKeyButton(KeyboardEntityPtr key, QWidget* parent = nullptr);

    const KeyboardEntityPtr& key() const { return key_; }
    const KeyFace& face() const { return face_; }

    // Shows another entity (a replaced table) or the current mark and texts.
    void setKey(KeyboardEntityPtr key);
    void refresh();

    // "key_<name>_<hid>": stable, and unique within one table.
    static QString objectNameFor(const KeyboardEntity& key);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The mark is flipped by whoever handles the press, never by the button.
    void nextCheckState() override {}

private:
    void paintLabel(QPainter& painter, const QRectF& area) const;
    void paintIcon(QPainter& painter, const QRectF& area) const;
    void paintSpaceBar(QPainter& painter, const QRectF& area) const;

    KeyboardEntityPtr key_;
    KeyFace face_;
};

} // namespace pttkeys
