#include "ui/blocks/save_feedback.h"

#include "controller/translate.h"
#include "ui/toast/custom_snack_bar.h"

#include <utility>

namespace pttkeys {

QCoro::Task<bool> reportOutcome(QCoro::Task<bool> sequence, const char* successKey,
                                const char* failureKey) {
    const bool succeeded = co_await std::move(sequence);
    if (succeeded)
        CustomSnackBar::showSuccess(translated(successKey));
    else
        CustomSnackBar::showFailure(translated(failureKey));
    co_return succeeded;
}

QCoro::Task<bool> reportSave(QCoro::Task<bool> sequence) {
    return reportOutcome(std::move(sequence), "Settings saved successfully!",
                         "Save settings failed!");
}

} // namespace pttkeys
