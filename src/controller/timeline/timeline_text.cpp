// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/timeline/timeline_text.h"

#include "controller/translate.h"
#include "keys/hid_names.h"
#include "keys/media_keys.h"

#include <QStringList>

namespace pttkeys {

namespace {

using Kind = TimelineEvent::Kind;

} // namespace

// Bit 0 stands for the first name and bit 4 for the fifth, so 5 (bits 0 and 2) gives "Mouse
// Left+Mouse Middle" before translation. Higher bits are ignored, and 0 gives an empty string.
QString mouseButtonsText(int buttons) {
    // The order is the bit order. These are translation keys, looked up at each call, so the text
    // follows a change of language.
    static const char* const kNames[] = {"Mouse Left", "Mouse Right", "Mouse Middle",
                                         "Mouse Four Button", "Mouse Five Button"};
    QStringList names;
    for (int bit = 0; bit < 5; ++bit)
        if (buttons & (1 << bit))
            names.append(translated(kNames[bit]));
    return names.join(QLatin1Char('+'));
}

QString mediaKeyText(int code) {
    const QString label = mediaKeyLabel(code);
    // A "?" label counts as no name here; the code is then shown in hex, padded to two digits: 5
    // becomes "0x05".
    if (label != QLatin1String("?"))
        return label;
    return QStringLiteral("0x") + QString::number(code, 16).toUpper().rightJustified(2, u'0');
}

namespace {

QString keysName(const TimelineEvent& event) {
    // A name carried by the event itself wins over its modifiers and keys.
    if (!event.otherName.isEmpty())
        return event.otherName;
    return keyComboName(event.modifiers, QList<int>(event.keys.begin(), event.keys.end()),
                        KeyWording::translated);
}

QString signedNumber(int value) {
    // Only positive numbers need a sign added: 1 gives "+1", 0 stays "0", and -1 already has its
    // minus.
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

} // namespace

QString timelineEventText(const TimelineEvent& event) {
    switch (event.kind) {
    case Kind::keyDown:
        return translated("%1 down").arg(keysName(event));
    case Kind::keyUp:
        return translated("%1 up").arg(keysName(event));
    case Kind::mouseDown:
        return translated("%1 down").arg(mouseButtonsText(event.buttons));
    case Kind::mouseUp:
        return translated("%1 up").arg(mouseButtonsText(event.buttons));
    case Kind::wheel:
        return translated("Wheel %1").arg(signedNumber(event.wheel));
    case Kind::moveAbsolute:
        return translated("Pointer to %1, %2").arg(event.x).arg(event.y);
    case Kind::moveRelative:
        return translated("Pointer by %1, %2").arg(signedNumber(event.x), signedNumber(event.y));
    case Kind::mediaDown:
        return translated("%1 down").arg(mediaKeyText(event.media));
    case Kind::mediaUp:
        return translated("%1 up").arg(mediaKeyText(event.media));
    case Kind::raw: {
        // Each value is cut to its low eight bits and padded, so 1 and 255 read "01 FF".
        QStringList bytes;
        for (int byte : event.bytes)
            bytes.append(QString::number(byte & 0xFF, 16).toUpper().rightJustified(2, u'0'));
        return translated("Report %1: %2").arg(event.reportId).arg(bytes.join(QLatin1Char(' ')));
    }
    }
    // Reached only when the kind has no case above.
    return {};
}

QString millisecondsText(std::int64_t ms) {
    return translated("%1 ms").arg(ms);
}

QString timelineLineText(const TimelineEvent& event) {
    // "20 ms M up": the time, then the event, in the reading direction.
    return millisecondsText(event.timeMs) + QLatin1Char(' ') + timelineEventText(event);
}

QString timelineOriginText(const TimelineEvent& event) {
    const QString list =
        translated(event.list == TimelineEvent::List::press ? "Press Macro" : "Release Macro");
    // A negative step marks the end of the macro. Other steps count from 0 and are shown from 1,
    // so step 1 reads "step 2".
    QString origin = event.step < 0 ? translated("end of %1").arg(list)
                                    : translated("%1, step %2").arg(list).arg(event.step + 1);
    // Round 0 is left unsaid, so the first round ever named is "round 2".
    if (event.round > 0)
        origin = translated("%1, round %2").arg(origin).arg(event.round + 1);
    return origin;
}

QString buttonName(int button) {
    return translated("Key") + QLatin1Char(' ') + QString::number(button);
}

} // namespace pttkeys
