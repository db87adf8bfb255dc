// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>

namespace pttkeys {

class DeviceLink;
class HomeController;

// Awaits a save sequence (its writes, then store to flash) and tells the
// person how it went: the green "Settings saved successfully!" only when
// every step reported success, otherwise the red "Save settings failed!".
// A failed save is never shown as a success, nor is one whose frames went
// out while the device was not answering (`link` says so): that one says
// the device did not answer. Returns whether it is known to have worked.
QCoro::Task<bool> reportSave(const DeviceLink& link, QCoro::Task<bool> sequence);

// The same for a save that reads back what it wrote: when the device
// reports something else, the red message naming what differs stands, and
// neither the green success nor the plain failure replaces it.
QCoro::Task<bool> reportSave(const HomeController& home, QCoro::Task<bool> sequence);

// The same for other outcomes, with their own success and failure keys.
QCoro::Task<bool> reportOutcome(const DeviceLink& link, QCoro::Task<bool> sequence,
                                const char* successKey, const char* failureKey);

} // namespace pttkeys
