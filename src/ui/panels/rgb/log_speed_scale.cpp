// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/rgb/log_speed_scale.h"

#include <algorithm>
#include <cmath>

namespace pttkeys {

namespace {
const double kLogMin = std::log(static_cast<double>(LogSpeedScale::kMinDelay));
const double kLogMax = std::log(static_cast<double>(LogSpeedScale::kMaxDelay));
} // namespace

double LogSpeedScale::position(long long delayMs) {
    // The logarithm of 0 or of a negative delay (the device may report 0)
    // is not a number the slider could show: those stand at the left end.
    if (delayMs < kMinDelay)
        return 0.0;
    const double p = (std::log(static_cast<double>(delayMs)) - kLogMin) / (kLogMax - kLogMin);
    return std::clamp(p, 0.0, 1.0);
}

int LogSpeedScale::delay(double position) {
    if (!(position > 0.0)) // also catches NaN
        return kMinDelay;
    const double p = std::min(position, 1.0);
    const long long v = std::llround(std::exp(p * (kLogMax - kLogMin) + kLogMin));
    return static_cast<int>(std::clamp<long long>(v, kMinDelay, kMaxDelay));
}

} // namespace pttkeys
