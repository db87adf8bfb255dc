// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/focus_group.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

namespace pttkeys {

namespace {

// Keeps one member of a group reachable by Tab and moves focus among the members by their
// positions. update() picks that member, stores it in stop_ and lets applyPolicies() set the focus
// policy of the whole list. The event filter that update() installs keeps stop_ in step with real
// focus changes and sends unmodified arrow, Home and End presses to moveFocus(). The member list
// is fetched afresh through the callback each time, but nothing is watched until update() has run
// once, and new members not until it runs again.
QPointF centreOf(const QWidget* widget) {
    return QPointF(widget->mapToGlobal(widget->rect().center()));
}

bool isArrowOrEnd(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// Keeps a member reached by an arrow key in view inside its scrolled area.
void revealInScrollArea(QWidget* widget) {
    // Only the nearest enclosing scroll area is moved, with a margin of 8 pixels.
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            area->ensureWidgetVisible(widget, 8, 8);
            return;
        }
    }
}

} // namespace

FocusGroup::FocusGroup(QObject* owner, Members members, Entry entry, ClickFocus click)
    : QObject(owner), members_(std::move(members)), entry_(entry), click_(click) {}

QList<QWidget*> FocusGroup::reachable(const QList<QWidget*>& members) const {
    QList<QWidget*> shown;
    for (QWidget* member : members) {
        // A member whose parent is not visible is not itself hidden, so it still counts here.
        if (member && !member->isHidden() && member->isEnabled())
            shown.append(member);
    }
    return shown;
}

void FocusGroup::update() {
    const QList<QWidget*> members = members_();
    for (QWidget* member : members) {
        if (!watched_.contains(member)) {
            member->installEventFilter(this);
            watched_.append(member);
        }
    }
    // Pointers to destroyed members have become null and are dropped.
    watched_.removeAll(nullptr);

    const QList<QWidget*> shown = reachable(members);
    QWidget* stop = nullptr;
    // Focus outranks the checked and the remembered member: while it is inside the group, its
    // holder stays the stop.
    for (QWidget* member : shown) {
        if (member->hasFocus())
            stop = member;
    }
    if (!stop && entry_ == Entry::checked) {
        for (QWidget* member : shown) {
            auto* button = qobject_cast<QAbstractButton*>(member);
            if (button && button->isChecked()) {
                stop = member;
                break;
            }
        }
    }
    // Reached when the group remembers, or when no reachable member is checked: the earlier stop
    // stays as long as it is reachable.
    if (!stop && stop_ && shown.contains(stop_.data()))
        stop = stop_;
    if (!stop && !shown.isEmpty())
        stop = shown.first();
    // Null when no member is reachable; applyPolicies() then takes Tab away from the whole list.
    stop_ = stop;
    applyPolicies(members);
}

void FocusGroup::applyPolicies(const QList<QWidget*>& members) {
    const bool click = click_ == ClickFocus::yes;
    for (QWidget* member : members) {
        // StrongFocus is TabFocus plus clicking, so in either mode the stop is the one member that
        // accepts Tab.
        if (member == stop_)
            member->setFocusPolicy(click ? Qt::StrongFocus : Qt::TabFocus);
        else
            member->setFocusPolicy(click ? Qt::ClickFocus : Qt::NoFocus);
    }
}

bool FocusGroup::eventFilter(QObject* watched, QEvent* event) {
    auto* member = qobject_cast<QWidget*>(watched);
    if (!member)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        // Focus can also arrive by a click or from code, and the stop follows it.
        if (stop_ != member) {
            stop_ = member;
            applyPolicies(members_());
        }
        break;
    case QEvent::FocusOut:
        // Leaving the group: the next Tab into it enters at the checked
        // member again.
        if (entry_ == Entry::checked)
            update();
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier && isArrowOrEnd(key->key())) {
            moveFocus(member, key->key());
            // Swallowed even when no member lies that way, so neither the member nor its parents
            // act on the key as well.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void FocusGroup::moveFocus(QWidget* from, int key) {
    const QList<QWidget*> shown = reachable(members_());
    if (shown.isEmpty())
        return;
    QWidget* target = nullptr;
    if (key == Qt::Key_Home) {
        // Home and End go by the order of the member list, not by position on screen.
        target = shown.first();
    } else if (key == Qt::Key_End) {
        target = shown.last();
    } else {
        // The nearest member in the arrow's direction, where a step across
        // the direction costs twice a step along it: Right on a keyboard
        // goes to the next key of the row, not to one of the row below.
        const QPointF origin = centreOf(from);
        QPointF direction;
        switch (key) {
        case Qt::Key_Left:
            direction = {-1, 0};
            break;
        case Qt::Key_Right:
            direction = {1, 0};
            break;
        case Qt::Key_Up:
            direction = {0, -1};
            break;
        default:
            direction = {0, 1};
            break;
        }
        double best = std::numeric_limits<double>::max();
        for (QWidget* candidate : shown) {
            if (candidate == from)
                continue;
            const QPointF step = centreOf(candidate) - origin;
            // Signed distance in the arrow's direction: members behind come out negative, those
            // straight across near 0, and both are skipped below.
            const double along = step.x() * direction.x() + step.y() * direction.y();
            if (along < 2)
                continue;
            // For Right, a member 40 to the right scores 40, while one 20 right and 30 down scores
            // 20 + 2 * 30 = 80 and loses.
            const double across = std::abs(step.x() * direction.y() - step.y() * direction.x());
            const double score = along + 2 * across;
            if (score < best) {
                best = score;
                target = candidate;
            }
        }
        if (!target) {
            // A single row answers Up and Down as well, a single column
            // Left and Right: as the previous and the next member on screen.
            const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
            const bool oneRow = std::all_of(shown.begin(), shown.end(), [&](QWidget* w) {
                return std::abs(centreOf(w).y() - origin.y()) < 2;
            });
            const bool oneColumn = std::all_of(shown.begin(), shown.end(), [&](QWidget* w) {
                return std::abs(centreOf(w).x() - origin.x()) < 2;
            });
            if (vertical && oneRow) {
                moveFocus(from, key == Qt::Key_Up
                                    ? (from->layoutDirection() == Qt::RightToLeft ? Qt::Key_Right
                                                                                  : Qt::Key_Left)
                                    : (from->layoutDirection() == Qt::RightToLeft ? Qt::Key_Left
                                                                                  : Qt::Key_Right));
                return;
            }
            if (!vertical && oneColumn) {
                moveFocus(from, key == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down);
                return;
            }
        }
    }
    if (!target || target == from)
        return;
    // The stop moves before the focus does, so the FocusIn this causes finds stop_ already
    // matching.
    stop_ = target;
    applyPolicies(members_());
    target->setFocus(Qt::OtherFocusReason);
    revealInScrollArea(target);
}

} // namespace pttkeys
