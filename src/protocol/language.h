// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/frame.h"

namespace pttkeys::protocol {

// The languages the device itself can speak; it is told whenever the tool's
// interface language changes.
enum class DeviceLanguage : std::uint8_t {
    Chinese = 1,
    English = 2,
};

// 72 73 AA 09 language 00 00: a 7-byte frame, sent once, not answered.
Request settingLanguageRequest(DeviceLanguage language);

} // namespace pttkeys::protocol
