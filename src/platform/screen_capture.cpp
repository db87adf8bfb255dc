// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_capture.h"

#include <QCoreApplication>

namespace pttkeys {

// Decides whether a screen position can be captured; the platform's own reason comes first, and a
// width or height of 0 is reported only without one.
ScreenCapture::~ScreenCapture() = default;

QString ScreenCapture::unavailableReason() const {
    QString reason = platformUnavailableReason();
    if (reason.isEmpty() && (screenWidth() <= 0 || screenHeight() <= 0))
        reason = QStringLiteral(QT_TRANSLATE_NOOP(
            "pttkeys", "The screen size is unknown, so no screen position can be captured."));
    return reason;
}

} // namespace pttkeys
