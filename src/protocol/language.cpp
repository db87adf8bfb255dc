// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/language.h"

#include "protocol/commands.h"

namespace pttkeys::protocol {

Request settingLanguageRequest(DeviceLanguage language) {
    // The enumerator's value is the byte sent, so renumbering DeviceLanguage changes what the
    // device receives.
    return makeRequest(commands::settingLanguage, {static_cast<std::uint8_t>(language), 0, 0});
}

} // namespace pttkeys::protocol
