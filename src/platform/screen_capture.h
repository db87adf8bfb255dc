// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace pttkeys {

// Lets a person pick a spot on the screen for an absolute mouse step: the
// tool's window hides, the next left click anywhere gives its position, and
// the window comes back. Screen size and positions are in the window system's
// own pixels, the units the device spreads its 0..32767 range across.
class ScreenCapture {
public:
    virtual ~ScreenCapture();

    // Size of the screen in pixels, read anew at each call; 0 when unknown.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;

    // Empty when capture() can pick a position here; otherwise the
    // translation key of a sentence that says why not (for the tooltip of a
    // disabled "Capture" button). A screen of unknown size cannot be captured
    // on either, as its positions could not be scaled.
    QString unavailableReason() const;
    bool isAvailable() const { return unavailableReason().isEmpty(); }

    // Hides the top-level window of `window` (the active window when null),
    // waits for a left click or Escape, and shows the window again on every
    // way out. Gives the cursor position at the press, or nothing after
    // Escape, a timeout, or when unavailable or already capturing. Runs
    // between asynchronous pauses, so the event loop keeps serving.
    virtual QCoro::Task<std::optional<QPoint>> capture(QWidget* window) = 0;

    // The capture this session supports: the X11 or Windows one, otherwise
    // one that only reports why capturing is not possible.
    static std::unique_ptr<ScreenCapture> create();

protected:
    // Why this window system cannot capture at all; empty when it can.
    virtual QString platformUnavailableReason() const { return {}; }
};

} // namespace pttkeys
