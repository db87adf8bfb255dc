// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/key_tester/input_event_reader.h"

#include "keys/qt_key_codes.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineF>
#include <QMouseEvent>
#include <QWheelEvent>

namespace pttkeys {

namespace {

using Kind = TimelineEvent::Kind;

// Turns Qt input events into single timeline events and returns nothing for an event that yields
// none. Keys go through readKey(), which keeps no state. Wheel and pointer events depend on
// earlier ones through wheelEighths_ and lastPointer_, so one reader has to see them in the order
// they arrive.
int buttonBit(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 0x01;
    case Qt::RightButton:
        return 0x02;
    case Qt::MiddleButton:
        return 0x04;
    case Qt::BackButton:
        return 0x08;
    case Qt::ForwardButton:
        return 0x10;
    default:
        return 0;
    }
}

// The first lookup that gives a nonzero code wins: modifier, then media key, then regular key. A
// key with none of these is still reported, under a name.
std::optional<TimelineEvent> readKey(const QKeyEvent& key, std::int64_t timeMs) {
    if (key.isAutoRepeat())
        return std::nullopt;
    const bool down = key.type() == QEvent::KeyPress;
    TimelineEvent event;
    event.timeMs = timeMs;
    event.kind = down ? Kind::keyDown : Kind::keyUp;
    if (const int bit = modifierBitOfQtKey(key.key())) {
        event.modifiers = bit;
    } else if (const int media = mediaCodeOfQtKey(key.key())) {
        event.kind = down ? Kind::mediaDown : Kind::mediaUp;
        event.media = media;
    } else if (const int code =
                   hidCodeOfQtKey(key.key(), key.modifiers().testFlag(Qt::KeypadModifier))) {
        event.keys = {code};
    } else {
        const QString name = QKeySequence(key.key()).toString(QKeySequence::NativeText);
        // A key Qt cannot name shows its native scan code in hex: 30 becomes "0x1e".
        event.otherName =
            name.isEmpty() ? QStringLiteral("0x%1").arg(key.nativeScanCode(), 0, 16) : name;
    }
    return event;
}

} // namespace

std::optional<TimelineEvent> InputEventReader::read(const QEvent& event, std::int64_t timeMs) {
    TimelineEvent read;
    read.timeMs = timeMs;
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return readKey(static_cast<const QKeyEvent&>(event), timeMs);
    case QEvent::MouseButtonPress:
    // Qt sends this in place of the second press of a double click; without it that press would be
    // missing before its release.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        read.buttons = buttonBit(mouse.button());
        if (!read.buttons)
            return std::nullopt;
        read.kind = event.type() == QEvent::MouseButtonRelease ? Kind::mouseUp : Kind::mouseDown;
        lastPointer_ = mouse.globalPosition();
        return read;
    }
    case QEvent::Wheel: {
        // High-resolution wheels send parts of a notch: whole notches count.
        wheelEighths_ += static_cast<const QWheelEvent&>(event).angleDelta().y();
        // Division truncates toward zero and the rest is kept: three turns of 50 make 150, so one
        // notch is reported and 30 stays. Turning back works alike with negative values.
        const int notches = wheelEighths_ / 120;
        if (notches == 0)
            return std::nullopt;
        wheelEighths_ -= notches * 120;
        read.kind = Kind::wheel;
        read.wheel = notches;
        return read;
    }
    case QEvent::MouseMove: {
        const QPointF at = static_cast<const QMouseEvent&>(event).globalPosition();
        const std::optional<QPointF> before = lastPointer_;
        // Stored before the distance is checked, so small moves never add up to a jump: each move
        // is measured from the one just before it.
        lastPointer_ = at;
        if (!before || QLineF(*before, at).length() <= kJumpPixels)
            return std::nullopt;
        read.kind = Kind::moveRelative;
        read.x = qRound(at.x() - before->x());
        read.y = qRound(at.y() - before->y());
        return read;
    }
    default:
        return std::nullopt;
    }
}

} // namespace pttkeys
