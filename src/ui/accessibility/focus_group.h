// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace pttkeys {

// Makes a group of controls (a tab row, the key chips, the mode choices, an
// on-screen keyboard) one Tab stop: Tab enters the group at one member and
// leaves it at the next, and the arrow keys move between the members by
// where they stand on screen; Home and End go to the first and last member.
// Space and Enter act on the member that has focus.
class FocusGroup : public QObject {
    Q_OBJECT
public:
    using Members = std::function<QList<QWidget*>()>;
    // Where Tab enters the group: the checked member (a tab row, radio
    // choices) or the member focused last (a keyboard).
    enum class Entry { checked, remembered };
    // Whether a member also takes focus when clicked; keys of an on-screen
    // keyboard do not, so a click on a key leaves the text cursor where it is.
    enum class ClickFocus { yes, no };

    FocusGroup(QObject* owner, Members members, Entry entry = Entry::checked,
               ClickFocus click = ClickFocus::yes);

    // Reads the members again; call after members were added, removed,
    // shown, hidden or checked.
    void update();
    // The member Tab stops at now.
    QWidget* tabStop() const { return stop_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QWidget*> reachable(const QList<QWidget*>& members) const;
    void applyPolicies(const QList<QWidget*>& members);
    void moveFocus(QWidget* from, int key);

    Members members_;
    Entry entry_;
    ClickFocus click_;
    QPointer<QWidget> stop_;
    QList<QPointer<QWidget>> watched_;
};

} // namespace pttkeys
