/*
 * Reads the key mode of the current button into keyMode. The request goes to the link together
 * with a callback that parses the reply, and the awaited result tells the caller whether the read
 * worked.
 */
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
    auto apply = [this](const protocol::Bytes& reply) {
        logLine(QStringLiteral("0x10r: len=%1 raw=%2")
                    .arg(reply.size())
                    .arg(QString::fromStdString(protocol::hexDump(reply))));
        // When the reply does not parse, keyMode keeps its value and the header fields are logged
        // one by one, so the log shows what the device sent instead.
        const auto mode = protocol::parseKeyModeReply(reply);
        if (!mode) {
            using namespace protocol::reply;
            logLine(QStringLiteral("0x10r: ok=%1 dir=0x%2 cmd=0x%3 st=0x%4")
                        .arg(_ok(reply, protocol::kDirRead, 0x10) ? "true" : "false")
                        .arg(QString::number(_dir(reply), 16))
                        .arg(QString::number(_cmd(reply), 16))
                        .arg(QString::number(_st(reply), 16)));
            return false;
        }
        keyMode.set(*mode);
        logLine(QStringLiteral("0x10r: mode=%1").arg(*mode));
        update();
        return true;
    };
    auto op =
        link_.read(protocol::readKeyModeRequest(button), QStringLiteral("0x10r"), std::move(apply));
    co_return co_await op;
}

} // namespace pttkeys
