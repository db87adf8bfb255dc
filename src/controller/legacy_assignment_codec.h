// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/bytes.h"
#include "protocol/frame.h"

#include <optional>

namespace pttkeys {

class FeatureHost;
class LegacyAssignment;

// Between the legacy edit (picked keys, texts, work mode) and
// the bytes of the legacy protocol.

// Takes a reply to the legacy get into the edit: button, work mode, and the
// picked keys or the texts. Returns false, after logging it, when the reply
// answers something else. Throws (std::exception) when the data cannot be
// decoded; what was taken over before that stays.
bool applyLegacyReply(FeatureHost& host, LegacyAssignment& legacy, protocol::ByteView reply);

// The download frame of the current edit: keys when any are picked, else the
// texts when one was typed. Tells the person, and returns nothing, when there
// is nothing to send or the edit cannot be encoded.
std::optional<protocol::Request> buildLegacyDownload(FeatureHost& host, LegacyAssignment& legacy);

} // namespace pttkeys
