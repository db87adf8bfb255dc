/*
 * Runs one request against a device from inside a coroutine, in a variant that drops the reply and
 * one that returns it. Both await the controller's open step first and send nothing if it fails. A
 * HidError from the transfer is logged under the caller's tag and becomes false or an empty
 * optional, so callers see one failure value for both cases.
 */
#include "controller/device_exchange.h"

#include "controller/home_controller.h"
#include "controller/logging.h"
#include "device/hid_error.h"

namespace pttkeys {

QCoro::Task<bool> sendUnanswered(HomeController& controller, HidDevice& device,
                                 protocol::Request request, QString tag) {
    auto opening = controller.openHidDevice();
    if (!co_await opening)
        co_return false;
    try {
        // Whatever the transfer returns is dropped; finishing without a HidError counts as
        // success.
        auto exchange = transfer(device, std::move(request));
        co_await exchange;
    } catch (const HidError& error) {
        logLine(tag + QStringLiteral(": ") + QString::fromStdString(error.what()));
        co_return false;
    }
    co_return true;
}

QCoro::Task<std::optional<protocol::Bytes>> exchangeReply(HomeController& controller,
                                                          HidDevice& device,
                                                          protocol::Request request, QString tag,
                                                          QString announce) {
    auto opening = controller.openHidDevice();
    if (!co_await opening)
        co_return std::nullopt;
    if (!announce.isEmpty())
        logLine(announce);
    try {
        auto exchange = transfer(device, std::move(request));
        co_return co_await exchange;
    } catch (const HidError& error) {
        // Only HidError ends here; any other exception passes on to whoever awaits the task.
        logLine(tag + QStringLiteral(": ") + QString::fromStdString(error.what()));
    }
    co_return std::nullopt;
}

} // namespace pttkeys
