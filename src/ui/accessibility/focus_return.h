// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

namespace pttkeys {

// Where the keyboard focus was before a question took it, and the way back
// once the question was answered with "keep things as they are": a person
// on the keyboard or a screen reader goes on from the same control instead
// of from wherever the window system puts the focus when the dialog closes.
class FocusReturn {
public:
    FocusReturn();

    // Puts the focus back on the control, its window active again, when the
    // control is still there to take it.
    void restore() const;

private:
    QPointer<QWidget> widget_;
};

} // namespace pttkeys
