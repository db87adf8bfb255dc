#pragma once

#include "protocol/frame.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace pttkeys {

class HomeController;
class HidDevice;

// The two shapes every queued body of the device-settings and key-mode
// operations takes. Both open the device first (the open step shows its own
// toast) and catch exchange errors, logging them as "<tag>: <error>".

// Writes a request that the device does not answer. True when every frame
// went out.
QCoro::Task<bool> sendUnanswered(HomeController& controller, HidDevice& device,
                                 protocol::Request request, QString tag);

// Writes a request and reads its reply. Nothing when the device could not be
// opened or the exchange failed; the reply itself is not checked here.
// `announce`, when given, is logged once the device is open, before the write.
QCoro::Task<std::optional<protocol::Bytes>> exchangeReply(HomeController& controller,
                                                          HidDevice& device,
                                                          protocol::Request request, QString tag,
                                                          QString announce = {});

} // namespace pttkeys
