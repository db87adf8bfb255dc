// SPDX-License-Identifier: GPL-3.0-or-later
#include "keys/media_keys.h"

#include <QCoreApplication>

namespace pttkeys {

namespace {

// clang-format off
constexpr MediaKeyItem kMediaKeys[] = {
    {0xE2, "volume-off"},          // Silent
    {0xE9, "volume-high"},         // SoundPlus
    {0xEA, "volume-medium"},       // SoundSub
    {0xB5, "skip-next"},           // PlayNext
    {0xB6, "skip-previous"},       // PlayPre
    {0xCD, "play"},                // Play
    {0xB7, "stop"},                // Stop
    {0x94, "monitor"},             // Computer
    {0x92, "calculator"},          // Calc
    {0x83, "library-music"},       // Player
    {0x8A, "email"},               // Email
    {0x23, "web"},                 // Browser
    {0x21, "magnify"},             // BrowserSearch
    {0x24, "arrow-left"},          // BrowserBack
    {0x25, "arrow-right"},         // BrowserForward
    {0x27, "refresh"},             // BrowserRefresh
    {0x2A, "heart"},               // Collect
};

constexpr const char* kMediaKeyLabelKeys[] = {
    "key_mute", "key_vol_up", "key_vol_down", "key_next",  "key_prev",   "key_play",
    "key_stop", "key_mypc",   "key_calc",     "key_player", "key_email", "key_browser",
    "key_search", "key_back", "key_fwd",      "key_refresh", "key_fav",
};
// clang-format on

static_assert(std::size(kMediaKeys) == std::size(kMediaKeyLabelKeys));

// The screens install their translators under this one context.
constexpr char kTranslationContext[] = "pttkeys";

} // namespace

std::span<const MediaKeyItem> mediaKeyItems() {
    return kMediaKeys;
}

std::span<const char* const> mediaKeyLabelKeys() {
    return kMediaKeyLabelKeys;
}

QString mediaKeyLabel(int code) {
    for (std::size_t index = 0; index < std::size(kMediaKeys); ++index)
        if (kMediaKeys[index].code == code)
            return QCoreApplication::translate(kTranslationContext, kMediaKeyLabelKeys[index]);
    return QStringLiteral("?");
}

} // namespace pttkeys
