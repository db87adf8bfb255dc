/*
 * Reads and downloads the assignment of one button on older devices, and applies the edits the
 * screen makes to it. getSetting and sendData each run as one queued operation that opens the
 * device and talks to it; applyLegacyReply and buildLegacyDownload translate between the bytes and
 * this controller's fields. The setters change a field and then call update() so the screen
 * follows.
 */
#include "controller/home_controller.h"
#include "controller/legacy_assignment_codec.h"
#include "controller/logging.h"
#include "controller/translate.h"
#include "device/hid_error.h"
#include "protocol/legacy_get.h"

#include <QCoroTimer>

namespace pttkeys {

// The request counts buttons from 1 and currentButton from 0, so button 0 is asked for as 1.
QCoro::Task<bool> HomeController::getSetting() {
    // The button is the one current when the read is asked for.
    const auto button = static_cast<std::uint8_t>(currentButton() + 1);
    auto op = link_.runHidOp([this, button](HidDevice& device) -> QCoro::Task<bool> {
        auto opening = link_.openHidDevice();
        if (!co_await opening)
            co_return false;
        // Unlike the button, workMode is read when the operation runs, so a change made while it
        // waited counts.
        const protocol::Request request =
            protocol::legacyGetRequest(button, static_cast<std::uint8_t>(workMode()));
        // Carries the error out of the catch blocks, since co_await is not allowed inside a
        // handler and the recovery below needs it. Null means no failure; an error with an empty
        // message still counts as one.
        QString failure;
        try {
            auto writing = device.write(request.frame);
            co_await writing;
        } catch (const HidError& error) {
            failure = QString::fromStdString(error.what());
        }
        if (!failure.isNull()) {
            logLine(QStringLiteral("gs: send failed: ") + failure);
            co_return false;
        }
        logLine(QStringLiteral("gs: sent btn=%1").arg(button));

        protocol::Bytes reply;
        try {
            auto reading = device.read(request.replyTimeout);
            reply = co_await reading;
        } catch (const HidError& error) {
            failure = QString::fromStdString(error.what());
        }
        if (!failure.isNull()) {
            logLine(QStringLiteral("gs: recv failed: ") + failure);
            // Older devices can stop answering until the interface is opened
            // afresh; the request itself is not repeated.
            try {
                auto closing = device.close();
                co_await closing;
            } catch (const HidError&) {
            }
            // Reached even if closing threw, so the reopen is tried either way.
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            auto reopening = link_.openHidDevice();
            co_await reopening;
            co_return false;
        }
        logLine(QStringLiteral("gs: recv len=%1 raw=%2")
                    .arg(reply.size())
                    .arg(QString::fromStdString(protocol::hexDump(reply))));

        bool decoded = false;
        // A decoding error is caught here because one that reached the queue would mark a device
        // that did answer as not connected.
        try {
            decoded = applyLegacyReply(*this, reply);
        } catch (const std::exception& error) {
            logLine(QStringLiteral("gs: parse: ") + QString::fromStdString(error.what()));
        }
        co_return decoded;
    });
    co_return co_await op;
}

QCoro::Task<bool> HomeController::sendData() {
    auto op = link_.runHidOp([this](HidDevice& device) -> QCoro::Task<bool> {
        // With no button selected (-1) the download goes to the first. This has to happen before
        // buildLegacyDownload reads the controller.
        if (currentButton() == -1) {
            currentButton.set(0);
            update();
        }
        auto opening = link_.openHidDevice();
        if (!co_await opening)
            co_return false;
        // Built when the operation runs, so edits made while it waited are sent too.
        const std::optional<protocol::Request> request = buildLegacyDownload(*this);
        if (!request)
            co_return false;
        QString failure;
        try {
            auto sending = device.exchange(*request);
            co_await sending;
        } catch (const HidError& error) {
            failure = QString::fromStdString(error.what());
        }
        if (!failure.isNull()) {
            showToast(translated("Download settings failed!"), ToastKind::failure);
            // Let the queue treat it as a failed operation: logged, and the
            // device shown as not connected.
            throw HidError(failure.toStdString());
        }
        showToast(translated("Download settings successful!"), ToastKind::success);
        co_return true;
    });
    co_return co_await op;
}

void HomeController::cleanAllData() {
    cleanSelectKeys();
    if (keyDownText)
        keyDownText->clear();
    if (keyUpText)
        keyUpText->clear();
    update();
}

// currentButton is set first because getSetting takes its button as soon as it starts.
void HomeController::selectLegacyButton(int index) {
    currentButton.set(index);
    // Even the current button's tab reads its setting again.
    startDetached(getSetting());
    update();
}

void HomeController::setWorkMode(int mode) {
    workMode.set(mode);
    update();
}

void HomeController::setHexMode(bool on) {
    hexMode.set(on);
    update();
}

// Text over the limit is cut and written back, so the text object and hasKeyDownText agree.
void HomeController::editKeyDownText(const QString& text) {
    const QString cut = text.left(kLegacyTextLimit);
    if (keyDownText)
        keyDownText->setText(cut);
    // The first character typed drops any picked keys (watcher in onInit).
    hasKeyDownText.set(!cut.isEmpty());
    update();
}

void HomeController::editKeyUpText(const QString& text) {
    const QString cut = text.left(kLegacyTextLimit);
    if (keyUpText)
        keyUpText->setText(cut);
    hasKeyUpText.set(!cut.isEmpty());
    update();
}

} // namespace pttkeys
