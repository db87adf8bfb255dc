// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/features/legacy_assignment.h"

#include "controller/device_link.h"
#include "controller/legacy_assignment_codec.h"
#include "controller/logging.h"
#include "controller/precise_pause.h"
#include "controller/product_type.h"
#include "controller/translate.h"
#include "device/hid_error.h"
#include "protocol/legacy_get.h"

#include <algorithm>

namespace pttkeys {

LegacyAssignment::LegacyAssignment(FeatureHost& host, QObject* parent)
    : Feature(host, parent), keyDownText(new TextFieldModel({}, this)),
      keyUpText(new TextFieldModel({}, this)) {
    tellChangesOf(workMode_);
    tellChangesOf(hasKeyDownText_);
    tellChangesOf(hasKeyUpText_);
    tellChangesOf(hexMode_);
}

void LegacyAssignment::dropPickedKeysWhenTyping() {
    const auto drop = [this](bool has) {
        if (has)
            cleanSelectKeys();
    };
    hasKeyDownText_.watch(drop);
    hasKeyUpText_.watch(drop);
}

QCoro::Task<bool> LegacyAssignment::getSetting() {
    // The button is the one current when the read is asked for.
    const auto button = static_cast<std::uint8_t>(currentButton() + 1);
    auto op = link_.runHidOp([this, button](HidDevice& device) -> QCoro::Task<bool> {
        auto opening = link_.openHidDevice();
        if (!co_await opening)
            co_return false;
        const protocol::Request request =
            protocol::legacyGetRequest(button, static_cast<std::uint8_t>(workMode()));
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
            auto pausing = pauseAtLeast(std::chrono::milliseconds(1));
            co_await pausing;
            auto reopening = link_.openHidDevice();
            co_await reopening;
            co_return false;
        }
        logLine(QStringLiteral("gs: recv len=%1 raw=%2")
                    .arg(reply.size())
                    .arg(QString::fromStdString(protocol::hexDump(reply))));

        bool decoded = false;
        try {
            // The whole assignment shown at once: one change told.
            const Batch batch(*this);
            decoded = applyLegacyReply(host_, *this, reply);
            // Marking the keys it holds does not tell by itself.
            if (decoded)
                noteChange();
        } catch (const std::exception& error) {
            logLine(QStringLiteral("gs: parse: ") + QString::fromStdString(error.what()));
        }
        if (decoded)
            matchesDevice();
        co_return decoded;
    });
    co_return co_await op;
}

QCoro::Task<bool> LegacyAssignment::sendData() {
    auto op = link_.runHidOp([this](HidDevice& device) -> QCoro::Task<bool> {
        if (currentButton() == -1) {
            host_.editedButton().set(0);
            host_.update();
        }
        auto opening = link_.openHidDevice();
        if (!co_await opening)
            co_return false;
        const std::optional<protocol::Request> request = buildLegacyDownload(host_, *this);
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
            host_.showToast(translated("Download settings failed!"), ToastKind::failure);
            // Let the queue treat it as a failed operation: logged, and the
            // device shown as not connected.
            throw HidError(failure.toStdString());
        }
        host_.showSentToast(translated("Download settings successful!"));
        matchesDevice();
        co_return true;
    });
    co_return co_await op;
}

void LegacyAssignment::cleanAllData() {
    {
        const Batch batch(*this);
        cleanSelectKeys();
        keyDownText->clear();
        keyUpText->clear();
        // The flags say a text is to be sent: left set, the next save would
        // write two empty texts and wipe the button.
        hasKeyDownText_.set(false);
        hasKeyUpText_.set(false);
    }
    emit editsChanged();
}

void LegacyAssignment::cleanSelectKeys() {
    keySelection_.cleanSelectKeys();
    // The key selection is not an observable value.
    noteChange();
}

void LegacyAssignment::showReadAssignment(int mode, const std::optional<Texts>& texts) {
    const Batch batch(*this);
    workMode_.set(mode);
    cleanSelectKeys();
    keyDownText->setText(texts ? texts->keyDown : QString());
    keyUpText->setText(texts ? texts->keyUp : QString());
    // The device holds texts as characters: under a Hex switch left on they
    // would go back as other bytes.
    if (texts)
        hexMode_.set(false);
    if (!texts) {
        // Emptied fields hold nothing to send.
        hasKeyDownText_.set(false);
        hasKeyUpText_.set(false);
    }
}

void LegacyAssignment::selectLegacyButton(int index) {
    // Another button's keys and texts must not stay on screen under this
    // tab: a read that fails would leave them there for the next download.
    if (index != currentButton()) {
        cleanAllData();
        matchesDevice();
    }
    host_.editedButton().set(index);
    // Even the current button's tab reads its setting again.
    startDetached(getSetting());
    host_.update();
}

void LegacyAssignment::setWorkMode(int mode) {
    workMode_.set(mode);
    emit editsChanged();
}

void LegacyAssignment::setHexMode(bool on) {
    hexMode_.set(on);
    emit editsChanged();
}

void LegacyAssignment::editKeyDownText(const QString& text) {
    const QString cut = text.left(kLegacyTextLimit);
    {
        const Batch batch(*this);
        keyDownText->setText(cut);
        // The first character typed drops any picked keys (see
        // dropPickedKeysWhenTyping).
        hasKeyDownText_.set(!cut.isEmpty());
        // The text itself is not an observable value.
        noteChange();
    }
    emit editsChanged();
}

void LegacyAssignment::editKeyUpText(const QString& text) {
    const QString cut = text.left(kLegacyTextLimit);
    {
        const Batch batch(*this);
        keyUpText->setText(cut);
        hasKeyUpText_.set(!cut.isEmpty());
        noteChange();
    }
    emit editsChanged();
}

void LegacyAssignment::getKey(int type, const KeyboardEntityPtr& entity) {
    // A button sends either typed text or picked keys: picking a key drops
    // the Key Down text (the Key Up text stays).
    {
        const Batch batch(*this);
        if (hasKeyDownText()) {
            hasKeyDownText_.set(false);
            keyDownText->clear();
        }
        keySelection_.getKey(type, entity);
        noteChange();
    }
    emit editsChanged();
}

bool LegacyAssignment::showsText() const {
    return !keyDownText->text().isEmpty() || !keyUpText->text().isEmpty();
}

QString LegacyAssignment::pickedKeysLabel(KeyWording wording) const {
    const QList<KeyboardEntityPtr>& keys = selectedKeys();
    // A mouse button or a media key stands alone.
    if (!keys.isEmpty() && keys.front()->type != KeyboardEntity::kKeyboardType)
        return keys.front()->toolTop;
    int modifiers = 0;
    for (const KeyboardEntityPtr& key : selectedSpecialKeys())
        modifiers |= key->hid.toInt(nullptr, 16);
    QList<int> codes;
    for (const KeyboardEntityPtr& key : keys)
        codes << key->hid.toInt(nullptr, 16);
    return keyComboName(modifiers, codes, wording);
}

LegacyAssignment::ShownAssignment LegacyAssignment::shownAssignment() const {
    ShownAssignment shown{workMode(), hexMode(), keyDownText->text(), keyUpText->text(), {}};
    for (const auto* list : {&selectedKeys(), &selectedSpecialKeys()})
        for (const KeyboardEntityPtr& key : *list)
            shown.keys << QStringLiteral("%1:%2").arg(key->type).arg(key->hid);
    return shown;
}

int LegacyAssignment::editedButton() const {
    // A download with no button chosen goes to the first one.
    return std::max(currentButton(), 0);
}

void LegacyAssignment::matchesDevice() {
    deviceHolds_ = shownAssignment();
    emit editsChanged();
}

bool LegacyAssignment::hasEdits(int button) const {
    // The multi-button screen has its own features; this one's state is not
    // shown there.
    if (hasButtonSettings(host_.connectedProduct()) || button != editedButton())
        return false;
    return shownAssignment() != deviceHolds_;
}

void LegacyAssignment::discardEdits(int button) {
    if (!hasEdits(button))
        return;
    cleanAllData();
    matchesDevice();
}

QCoro::Task<bool> LegacyAssignment::saveEdits(int button) {
    if (!hasEdits(button))
        co_return true;
    auto sending = sendData();
    co_return co_await sending;
}

KeyboardEntityLists& LegacyAssignment::mouseKeyboardEntityLists() {
    return keySelection_.table(TypeLayout::mouse);
}

KeyboardEntityLists& LegacyAssignment::computerKeyboardEntityLists() {
    return keySelection_.table(TypeLayout::computer);
}

KeyboardEntityLists& LegacyAssignment::alphabetKeyboardEntityLists() {
    return keySelection_.table(TypeLayout::alphabet);
}

KeyboardEntityLists& LegacyAssignment::navigationKeyboardEntityLists() {
    return keySelection_.table(TypeLayout::navigation);
}

KeyboardEntityLists& LegacyAssignment::numericKeyboardEntityLists() {
    return keySelection_.table(TypeLayout::numeric);
}

void LegacyAssignment::replaceKeyTables(KeyTableVariant variant) {
    keySelection_.replaceTables(variant);
}

void LegacyAssignment::selectKey(KeyboardEntityLists& lists, const QString& hid) {
    keySelection_.selectKey(lists, hid);
}

void LegacyAssignment::_procMod(int modifiers) {
    keySelection_._procMod(modifiers);
}

} // namespace pttkeys
