// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keys/media_key_item.h"

#include <QString>
#include <span>

namespace pttkeys {

// The 17 media keys offered for macro steps, in picker order.
std::span<const MediaKeyItem> mediaKeyItems();

// The translation keys of their labels, in the same order ("key_mute", ...).
std::span<const char* const> mediaKeyLabelKeys();

// The translated label of the first media key with this code, or "?".
QString mediaKeyLabel(int code);

} // namespace pttkeys
