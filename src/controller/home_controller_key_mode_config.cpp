#include "controller/decimal_text.h"
#include "controller/home_controller.h"
#include "protocol/key_mode.h"

#include <algorithm>

namespace pttkeys {

namespace {
constexpr std::int64_t kMaxLoopValue = protocol::kMaxLoopValue;
constexpr std::int64_t kDefaultLoopInterval = 100;
constexpr std::int64_t kDefaultLoopCount = 1;
} // namespace

QStringList HomeController::keyModeNames() {
    return {QStringLiteral("Mode 0: No Send"), QStringLiteral("Mode 1: Press/Release Macro"),
            QStringLiteral("Mode 2: Release Loop (Counted)"),
            QStringLiteral("Mode 3: Toggle Press Loop")};
}

// The button and the values are taken when the write is asked for, so a
// later change of button cannot redirect a write that is still queued.
QCoro::Task<bool> HomeController::writeKeyMode() {
    const auto button = static_cast<std::uint8_t>(currentButton());
    // Any mode byte the device reported goes back as it came, 7 included.
    const auto mode = static_cast<std::uint8_t>(keyMode());
    auto op = link_.send(protocol::writeKeyModeRequest(button, mode), QStringLiteral("0x10w"));
    co_return co_await op;
}

QCoro::Task<bool> HomeController::writeMacroLoopInterval() {
    const auto button = static_cast<std::uint8_t>(currentButton());
    const auto interval =
        static_cast<std::uint32_t>(std::clamp<std::int64_t>(macroLoopInterval(), 0, kMaxLoopValue));
    auto op = link_.send(protocol::writeMacroLoopIntervalRequest(button, interval),
                         QStringLiteral("0x11w"));
    co_return co_await op;
}

QCoro::Task<bool> HomeController::writeMacroLoopCount() {
    const auto button = static_cast<std::uint8_t>(currentButton());
    const auto count =
        static_cast<std::uint32_t>(std::clamp<std::int64_t>(macroLoopCount(), 1, kMaxLoopValue));
    auto op =
        link_.send(protocol::writeMacroLoopCountRequest(button, count), QStringLiteral("0x12w"));
    co_return co_await op;
}

void HomeController::setKeyMode(int mode) {
    keyMode.set(mode);
    update();
}

void HomeController::setMacroLoopInterval(std::int64_t value) {
    macroLoopInterval.set(std::clamp<std::int64_t>(value, 0, kMaxLoopValue));
    if (macroLoopIntervalText)
        macroLoopIntervalText->setText(QString::number(macroLoopInterval()));
    update();
}

void HomeController::setMacroLoopCount(std::int64_t value) {
    macroLoopCount.set(std::clamp<std::int64_t>(value, 1, kMaxLoopValue));
    if (macroLoopCountText)
        macroLoopCountText->setText(QString::number(macroLoopCount()));
    update();
}

void HomeController::setMacroLoopIntervalFromText(const QString& text) {
    setMacroLoopInterval(parseDecimal(text).value_or(kDefaultLoopInterval));
}

void HomeController::setMacroLoopCountFromText(const QString& text) {
    setMacroLoopCount(parseDecimal(text).value_or(kDefaultLoopCount));
}

QCoro::Task<bool> HomeController::saveKeyModeConfig() {
    // Each step waits for the previous one; the first that fails ends the
    // sequence, so a half-written configuration is never stored in flash.
    const int mode = keyMode();
    auto modeWrite = writeKeyMode();
    if (!co_await modeWrite)
        co_return false;
    if (mode > 1) {
        auto intervalWrite = writeMacroLoopInterval();
        if (!co_await intervalWrite)
            co_return false;
    }
    if (mode == 2) {
        auto countWrite = writeMacroLoopCount();
        if (!co_await countWrite)
            co_return false;
    }
    auto flashSave = saveSettings();
    co_return co_await flashSave;
}

} // namespace pttkeys
