// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/save_feedback.h"

#include "controller/device_link.h"
#include "controller/home_controller.h"
#include "controller/translate.h"
#include "ui/toast/custom_snack_bar.h"

#include <utility>

namespace pttkeys {

namespace {

// Asked when the sequence has ended: a reply missed meanwhile counts.
bool tell(const DeviceLink& link, bool succeeded, const char* successKey, const char* failureKey) {
    const bool answering = !link.notResponding();
    if (succeeded && answering)
        CustomSnackBar::showSuccess(translated(successKey));
    else if (succeeded)
        CustomSnackBar::showFailure(translated(kSentWithoutAnswer));
    else
        CustomSnackBar::showFailure(translated(failureKey));
    // True needs both: a sequence that succeeded while the device was not answering returns false,
    // matching the failure message shown for it.
    return succeeded && answering;
}

} // namespace

QCoro::Task<bool> reportOutcome(const DeviceLink& link, QCoro::Task<bool> sequence,
                                const char* successKey, const char* failureKey) {
    // The link and both keys are used after this wait, so they have to stay valid until the task
    // has finished.
    const bool succeeded = co_await std::move(sequence);
    co_return tell(link, succeeded, successKey, failureKey);
}

QCoro::Task<bool> reportSave(const DeviceLink& link, QCoro::Task<bool> sequence) {
    return reportOutcome(link, std::move(sequence), "Settings saved successfully!",
                         "Save settings failed!");
}

QCoro::Task<bool> reportSave(const HomeController& home, QCoro::Task<bool> sequence) {
    // Remembered before the wait, to be compared with the count afterwards.
    const int told = home.readBackDifferencesTold();
    const bool succeeded = co_await std::move(sequence);
    // A changed count means a difference was told during the wait, so no second message is shown:
    // with 3 before and 4 after, the result is false whatever the sequence returned. With an equal
    // count, tell decides as for any other save.
    if (home.readBackDifferencesTold() != told)
        co_return false;
    co_return tell(home.deviceLink(), succeeded, "Settings saved successfully!",
                   "Save settings failed!");
}

} // namespace pttkeys
