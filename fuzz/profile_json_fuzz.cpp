// SPDX-License-Identifier: GPL-3.0-or-later
// The profile reader: it reads files from anywhere (a download, a copied
// snapshot). Whatever the bytes, it gives a profile or names what is wrong;
// a profile it accepts is within the limits a dump keeps to (so clamping it
// changes nothing), and writing it out and reading that back gives the same
// profile.
#include "controller/profile/profile_json.h"
#include "controller/profile/profile_limits.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

using namespace pttkeys;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const auto read = ProfileJson::read(bytes);
    if (const auto* error = std::get_if<ProfileError>(&read)) {
        FUZZ_CHECK(!error->message().isEmpty());
    } else {
        const Profile& profile = std::get<Profile>(read);
        FUZZ_CHECK(static_cast<int>(profile.buttons.size()) == profile.buttonCount);
        Profile clamped = profile;
        ProfileLimits::clampRead(clamped);
        FUZZ_CHECK(clamped == profile);
        const auto again = ProfileJson::read(ProfileJson::write(profile));
        FUZZ_CHECK(std::holds_alternative<Profile>(again));
        FUZZ_CHECK(std::get<Profile>(again) == profile);
    }

    // The macros of one button, as `set macro` reads them, for 8 slots.
    const auto macros = ProfileJson::readMacros(bytes, 8);
    if (const auto* lists = std::get_if<ProfileJson::Macros>(&macros)) {
        FUZZ_CHECK(lists->press.size() <= 8 && lists->release.size() <= 8);
        const auto again = ProfileJson::readMacros(ProfileJson::writeMacros(*lists), 8);
        FUZZ_CHECK(std::holds_alternative<ProfileJson::Macros>(again));
        FUZZ_CHECK(std::get<ProfileJson::Macros>(again).press == lists->press);
        FUZZ_CHECK(std::get<ProfileJson::Macros>(again).release == lists->release);
    }
    return 0;
}
