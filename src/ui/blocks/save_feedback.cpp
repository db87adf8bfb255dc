// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blocks/save_feedback.h"

#include "controller/device_link.h"
#include "controller/translate.h"
#include "ui/toast/custom_snack_bar.h"

#include <utility>

namespace pttkeys {

QCoro::Task<bool> reportOutcome(const DeviceLink& link, QCoro::Task<bool> sequence,
                                const char* successKey, const char* failureKey) {
    const bool succeeded = co_await std::move(sequence);
    // Asked when the sequence has ended: a reply missed meanwhile counts.
    const bool answering = !link.notResponding();
    if (succeeded && answering)
        CustomSnackBar::showSuccess(translated(successKey));
    else if (succeeded)
        CustomSnackBar::showFailure(translated(kSentWithoutAnswer));
    else
        CustomSnackBar::showFailure(translated(failureKey));
    co_return succeeded&& answering;
}

QCoro::Task<bool> reportSave(const DeviceLink& link, QCoro::Task<bool> sequence) {
    return reportOutcome(link, std::move(sequence), "Settings saved successfully!",
                         "Save settings failed!");
}

} // namespace pttkeys
