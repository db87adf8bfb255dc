// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/key_mode/timeline_chart.h"

#include "controller/timeline/timeline_text.h"
#include "controller/translate.h"
#include "keys/hid_names.h"
#include "ui/theme/my_styles.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>

namespace pttkeys {

namespace {

using Kind = TimelineEvent::Kind;

// Heights in pixels, shared by sizeHint and paintEvent. Both have to count with the same values,
// or the axis would be cut off at the bottom.
constexpr int kLaneHeight = 30;
constexpr int kAxisHeight = 24;
constexpr int kPadding = 8;

bool isKey(Kind kind) {
    return kind == Kind::keyDown || kind == Kind::keyUp;
}
// Wider than what the mouse lane draws as bars: wheel and move events bring the lane up as well,
// but appear in it as marks.
bool isMouse(Kind kind) {
    return kind == Kind::mouseDown || kind == Kind::mouseUp || kind == Kind::wheel ||
           kind == Kind::moveAbsolute || kind == Kind::moveRelative;
}
bool isMedia(Kind kind) {
    return kind == Kind::mediaDown || kind == Kind::mediaUp;
}

// A step of 1, 2 or 5 times a power of ten that gives about five ticks.
std::int64_t tickStep(std::int64_t span) {
    // Integer division decides: for a span of 500 the steps 1 to 50 give 10 or more, and 100 gives
    // 5, so 100 is taken. A span of 10 gives 2. With the tick at 0 there are at most six ticks.
    std::int64_t step = 1;
    while (true) {
        for (int factor : {1, 2, 5})
            if (span / (step * factor) <= 5)
                return step * factor;
        step *= 10;
    }
}

// A held state between two changes: what was held and from when to when.
struct Bar {
    // Times in milliseconds. The label may be empty, as it is for the button's own bar.
    std::int64_t from;
    std::int64_t to;
    QString label;
};

// The bars of one kind of held thing, replaying its down and up events.
template <typename State>
std::vector<Bar> heldBars(const std::vector<TimelineEvent>& events,
                          const std::function<bool(const TimelineEvent&)>& belongs,
                          const std::function<void(State&, const TimelineEvent&)>& apply,
                          const std::function<QString(const State&)>& name) {
    // Follows the state through the events, which must be in time order, and closes a bar whenever
    // the state's name changes. One key down at 0, a second at 30 and both up at 80 give two bars:
    // the first key from 0 to 30, both keys from 30 to 80.
    std::vector<Bar> bars;
    // The value-initialized state has to mean "nothing held", and name must return an empty text
    // for it, since an empty name is what leaves a gap between bars.
    State state{};
    std::int64_t since = 0;
    for (const TimelineEvent& event : events) {
        if (!belongs(event))
            continue;
        const QString before = name(state);
        apply(state, event);
        const QString after = name(state);
        // Names are compared, not states: an event that changes nothing visible, such as a key
        // pressed again while held, does not split the bar.
        if (before == after)
            continue;
        if (!before.isEmpty())
            bars.push_back({since, event.timeMs, before});
        since = event.timeMs;
    }
    // A bar is closed only by a later change, so a state still held after the last event gives
    // none.
    return bars;
}

// What the keyboard holds at one moment: modifiers as a bit mask, and the other keys once each in
// the order they went down.
struct KeyState {
    int modifiers = 0;
    QList<int> keys;
};

} // namespace

TimelineChart::TimelineChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("timelineChart"));
    // The fixed vertical policy makes the layout use exactly the height from sizeHint, which grows
    // with the number of lanes.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TimelineChart::setTimeline(const Timeline& timeline, const QString& buttonLabel) {
    // A copy, because painting happens later, when the caller's timeline may be gone; TimelineCard
    // passes a local one.
    timeline_ = timeline;
    buttonLabel_ = buttonLabel;
    // The new timeline may have more or fewer lanes, so the layout must ask for the height again.
    // The update is still needed for a timeline of the same height.
    updateGeometry();
    update();
}

// The button's lane is always there and comes first; the others appear only when an event needs
// them. The size hints and the painting both start from this list, so height and content agree.
std::vector<TimelineChart::Lane> TimelineChart::lanes() const {
    std::vector<Lane> result{Lane::button};
    auto any = [this](bool (*test)(Kind)) {
        return std::any_of(timeline_.events.begin(), timeline_.events.end(),
                           [test](const TimelineEvent& e) { return test(e.kind); });
    };
    if (any(isKey))
        result.push_back(Lane::keyboard);
    if (any(isMouse))
        result.push_back(Lane::mouse);
    if (any(isMedia))
        result.push_back(Lane::media);
    if (any([](Kind kind) { return kind == Kind::raw; }))
        result.push_back(Lane::raw);
    return result;
}

QSize TimelineChart::sizeHint() const {
    // With the button and keyboard lanes this is 16 + 24 + 2 * 30 = 100 pixels high.
    return {460, kPadding * 2 + kAxisHeight + static_cast<int>(lanes().size()) * kLaneHeight};
}

QSize TimelineChart::minimumSizeHint() const {
    return {240, sizeHint().height()};
}

// Measures the label column, sets up the mapping from time to x, then draws labels, axis, lanes
// and the closing ellipsis in that order. Later parts paint over earlier ones, which puts the bars
// on top of the guide lines.
void TimelineChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const std::vector<Lane> shownLanes = lanes();

    auto laneName = [this](Lane lane) {
        switch (lane) {
        case Lane::button:
            return buttonLabel_;
        case Lane::keyboard:
            return translated("Keyboard");
        case Lane::mouse:
            return translated("Mouse");
        case Lane::media:
            return translated("Media");
        case Lane::raw:
            return translated("Custom");
        }
        // Reached only by a value outside the enum.
        return QString();
    };
    int labelWidth = 0;
    for (Lane lane : shownLanes)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(laneName(lane)));
    // Keeps a gap between the widest label and the start of the plot.
    labelWidth += 12;

    // The time axis runs from the label column towards the far side; a
    // right-to-left window mirrors it, the labels standing on the right.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Measured from the side where the labels stand; xAt turns it round for a right-to-left
    // window.
    const int plotStart = kPadding + labelWidth;
    // In a very narrow widget the plot keeps 40 pixels and may run past the edge, but its width
    // never becomes zero or negative.
    const int plotWidth = std::max(40, width() - plotStart - kPadding - 10);
    // At least 10 ms, so that an empty timeline still has an axis and xAt does not divide by zero.
    const std::int64_t end = std::max<std::int64_t>(timeline_.endMs(), 10);
    const double span = static_cast<double>(end) * 1.05;
    auto xAt = [&](std::int64_t ms) {
        // With end 1000 the span is 1050. For a plot of 420 pixels starting at 100, 500 ms falls
        // at 100 + 200 = 300; in a right-to-left widget 538 wide it falls at 238.
        const double offset = plotStart + plotWidth * (static_cast<double>(ms) / span);
        return rtl ? width() - offset : offset;
    };
    auto laneTop = [&](std::size_t index) {
        return kPadding + static_cast<int>(index) * kLaneHeight;
    };
    auto textRect = [&](double a, double b, int top) {
        // In a right-to-left window the later time has the smaller x, so the two ends are put in
        // order here.
        const double left = std::min(a, b);
        return QRectF(left, top, std::abs(b - a), kLaneHeight);
    };

    // Lane labels and guide lines.
    painter.setPen(MyStyles::mutedText());
    for (std::size_t i = 0; i < shownLanes.size(); ++i) {
        const QRect label(rtl ? width() - kPadding - labelWidth : kPadding, laneTop(i), labelWidth,
                          kLaneHeight);
        painter.drawText(label, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                         laneName(shownLanes[i]));
        painter.setPen(MyStyles::border());
        const int mid = laneTop(i) + kLaneHeight / 2;
        painter.drawLine(QPointF(xAt(0), mid), QPointF(xAt(end), mid));
        // Back to the label colour for the next round, as the guide line has changed the pen.
        painter.setPen(MyStyles::mutedText());
    }

    // The time axis with its ticks.
    const int axisTop = laneTop(shownLanes.size()) + 4;
    painter.setPen(MyStyles::border());
    painter.drawLine(QPointF(xAt(0), axisTop), QPointF(xAt(end), axisTop));
    painter.setPen(MyStyles::mutedText());
    // Taken from the end of the timeline, not from the slightly longer span, so the ticks stop
    // where the axis line does.
    const std::int64_t step = tickStep(end);
    for (std::int64_t t = 0; t <= end; t += step) {
        const double x = xAt(t);
        painter.drawLine(QPointF(x, axisTop), QPointF(x, axisTop + 4));
        const QString text = millisecondsText(t);
        const int w = metrics.horizontalAdvance(text);
        // The box is centred on the tick and 4 pixels wider than its text, which keeps rounding
        // from clipping it.
        painter.drawText(QRectF(x - w / 2.0 - 2, axisTop + 4, w + 4, kAxisHeight - 4),
                         Qt::AlignCenter, text);
    }

    auto drawBar = [&](std::size_t lane, const Bar& bar, const QColor& fill) {
        double a = xAt(bar.from);
        double b = xAt(bar.to);
        // A very short hold is widened to 3 pixels so that it stays visible, growing in the
        // direction in which time runs.
        if (std::abs(b - a) < 3)
            b = a + (rtl ? -3 : 3);
        const QRectF rect = textRect(a, b, laneTop(lane)).adjusted(0, 6, 0, -6);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect, 4, 4);
        const QString label =
            metrics.elidedText(bar.label, Qt::ElideRight, static_cast<int>(rect.width()) - 6);
        // A bar narrower than two wide letters stays without a label, as little more than the
        // ellipsis would fit.
        if (!label.isEmpty() && rect.width() > metrics.horizontalAdvance(QStringLiteral("MM"))) {
            painter.setPen(MyStyles::onPrimary());
            painter.drawText(rect, Qt::AlignCenter, label);
        }
    };
    // Marks a moment without duration: a diamond 10 pixels wide and 12 high, centred on its time.
    auto drawTick = [&](std::size_t lane, std::int64_t at, const QColor& color) {
        const double x = xAt(at);
        const double mid = laneTop(lane) + kLaneHeight / 2.0;
        QPainterPath diamond;
        diamond.moveTo(x, mid - 6);
        diamond.lineTo(x + 5, mid);
        diamond.lineTo(x, mid + 6);
        diamond.lineTo(x - 5, mid);
        diamond.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPath(diamond);
    };

    const QColor accent = MyStyles::accent();
    const QColor mouseColour = MyStyles::success();
    const QColor mediaColour = MyStyles::primary();
    const QColor rawColour = MyStyles::mutedText();
    for (std::size_t lane = 0; lane < shownLanes.size(); ++lane) {
        switch (shownLanes[lane]) {
        case Lane::button: {
            // Under it, thin, the time each list plays.
            for (const Timeline::Span& played : timeline_.spans) {
                double a = xAt(played.fromMs);
                double b = xAt(played.toMs);
                if (std::abs(b - a) < 3)
                    b = a + (rtl ? -3 : 3);
                // The strip covers pixels 25 to 29 of the lane, just below the button's bar, which
                // ends at 24. One pixel less in width leaves a gap between lists that follow each
                // other directly.
                const QRectF rect(std::min(a, b), laneTop(lane) + kLaneHeight - 5,
                                  std::abs(b - a) - 1, 4);
                painter.setPen(Qt::NoPen);
                painter.setBrush(played.list == TimelineEvent::List::press ? accent
                                                                           : accent.darker(150));
                painter.drawRect(rect);
            }
            // The held button as a bar from press to release; mode 3's
            // presses as marks.
            std::optional<std::int64_t> pressedAt;
            for (const Gesture& g : timeline_.gestures) {
                if (g.kind == Gesture::Kind::press) {
                    // A press while another is still open is marked at once, and the open one is
                    // marked after the loop. Presses at 0 and 500 without a release give two
                    // marks; a press at 0 and a release at 500 give one bar.
                    if (pressedAt)
                        drawTick(lane, g.timeMs, MyStyles::text());
                    else
                        pressedAt = g.timeMs;
                } else if (pressedAt) {
                    drawBar(lane, {*pressedAt, g.timeMs, QString()}, MyStyles::mutedText());
                    pressedAt.reset();
                }
            }
            if (pressedAt)
                drawTick(lane, *pressedAt, MyStyles::text());
            break;
        }
        case Lane::keyboard:
            for (const Bar& bar : heldBars<KeyState>(
                     timeline_.events, [](const TimelineEvent&e) { return isKey(e.kind); },
                     [](KeyState&s, const TimelineEvent&e) {
                         if (e.kind == Kind::keyDown) {
                             // Keys are held or not held, without counting: a key pressed twice is
                             // stored once, and one keyUp lets it go.
                             s.modifiers |= e.modifiers;
                             for (int key : e.keys)
                                 if (!s.keys.contains(key))
                                     s.keys.append(key);
                         } else {
                             s.modifiers &= ~e.modifiers;
                             for (int key : e.keys)
                                 s.keys.removeAll(key);
                         }
                     },
                     [](const KeyState&s) {
                         return keyComboName(s.modifiers, s.keys, KeyWording::translated);
                     }))
                drawBar(lane, bar, accent);
            break;
        case Lane::mouse:
            for (const Bar& bar : heldBars<int>(
                     timeline_.events,
                     [](const TimelineEvent&e) {
                         return e.kind == Kind::mouseDown || e.kind == Kind::mouseUp;
                     },
                     [](int&held, const TimelineEvent&e) {
                         // The buttons are bits: holding 1 and pressing 2 gives 3, and releasing 1
                         // then leaves 2.
                         held = e.kind == Kind::mouseDown ? held | e.buttons : held & ~e.buttons;
                     },
                     [](const int&held) { return held ? mouseButtonsText(held) : QString(); }))
                drawBar(lane, bar, mouseColour);
            // Drawn after the bars and in a darker shade, so a wheel or move event remains visible
            // on top of a held button.
            for (const TimelineEvent& e : timeline_.events)
                if (e.kind == Kind::wheel || e.kind == Kind::moveAbsolute ||
                    e.kind == Kind::moveRelative)
                    drawTick(lane, e.timeMs, mouseColour.darker(140));
            break;
        case Lane::media:
            for (const Bar& bar : heldBars<int>(
                     timeline_.events, [](const TimelineEvent&e) { return isMedia(e.kind); },
                     [](int&held, const TimelineEvent&e) {
                         // Unlike keys and mouse buttons, media keys do not add up: a new one
                         // replaces the one held, and any mediaUp clears it.
                         held = e.kind == Kind::mediaDown ? e.media : 0;
                     },
                     [](const int&held) { return held ? mediaKeyText(held) : QString(); }))
                drawBar(lane, bar, mediaColour);
            break;
        case Lane::raw:
            for (const TimelineEvent& e : timeline_.events)
                if (e.kind == Kind::raw)
                    drawTick(lane, e.timeMs, rawColour);
            break;
        }
    }

    // A loop that goes on beyond the chart ends in an ellipsis.
    if (timeline_.cut) {
        painter.setPen(MyStyles::text());
        // The span is 5% longer than the timeline, and together with the margins this leaves room
        // for the ellipsis after the last moment, beside the button's lane.
        const double x = xAt(end);
        painter.drawText(QRectF(rtl ? x - 16 : x + 2, kPadding, 14, kLaneHeight), Qt::AlignCenter,
                         QStringLiteral("…"));
    }
}

} // namespace pttkeys
