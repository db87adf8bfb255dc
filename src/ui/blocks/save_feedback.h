#pragma once

#include <QCoroTask>

namespace pttkeys {

// Awaits a save sequence (its writes, then store to flash) and tells the
// person how it went: the green "Settings saved successfully!" only when
// every step reported success, otherwise the red "Save settings failed!".
// A failed save is never shown as a success. Returns the outcome.
QCoro::Task<bool> reportSave(QCoro::Task<bool> sequence);

// The same for other outcomes, with their own success and failure keys.
QCoro::Task<bool> reportOutcome(QCoro::Task<bool> sequence, const char* successKey,
                                const char* failureKey);

} // namespace pttkeys
