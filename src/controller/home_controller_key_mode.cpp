#include "controller/device_exchange.h"
#include "controller/home_controller.h"
#include "controller/logging.h"
#include "protocol/bytes.h"
#include "protocol/key_mode.h"
#include "protocol/reply.h"

namespace pttkeys {

QCoro::Task<bool> HomeController::readKeyMode() {
    // The button is the one current when the read is asked for, not when
    // its turn in the queue comes.
    const auto button = static_cast<std::uint8_t>(currentButton());
    auto op = runHidOp([this, button](HidDevice& device) -> QCoro::Task<bool> {
        auto exchange = exchangeReply(*this, device, protocol::readKeyModeRequest(button),
                                      QStringLiteral("0x10r"));
        const std::optional<protocol::Bytes> received = co_await exchange;
        if (!received)
            co_return false;
        const protocol::Bytes& reply = *received;
        logLine(QStringLiteral("0x10r: len=%1 raw=%2")
                    .arg(reply.size())
                    .arg(QString::fromStdString(protocol::hexDump(reply))));
        const auto mode = protocol::parseKeyModeReply(reply);
        if (!mode) {
            using namespace protocol::reply;
            logLine(QStringLiteral("0x10r: ok=%1 dir=0x%2 cmd=0x%3 st=0x%4")
                        .arg(_ok(reply, protocol::kDirRead, 0x10) ? "true" : "false")
                        .arg(QString::number(_dir(reply), 16))
                        .arg(QString::number(_cmd(reply), 16))
                        .arg(QString::number(_st(reply), 16)));
            co_return false;
        }
        keyMode.set(*mode);
        logLine(QStringLiteral("0x10r: mode=%1").arg(*mode));
        update();
        co_return true;
    });
    co_return co_await op;
}

} // namespace pttkeys
