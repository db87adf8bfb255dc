// SPDX-License-Identifier: GPL-3.0-or-later
#include "controller/legacy_assignment_codec.h"

#include "controller/features/feature_host.h"
#include "controller/features/legacy_assignment.h"
#include "controller/logging.h"
#include "controller/translate.h"
#include "protocol/legacy_download.h"
#include "protocol/legacy_get.h"

namespace pttkeys {

namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// What a reply holds, decoded before anything on screen changes: a reply
// that cannot be decoded leaves the edit as it was.
struct DecodedAssignment {
    protocol::LegacyDataType type{};
    std::string hid;
    protocol::LegacyKeyboardData keyboard;
    protocol::LegacyTexts texts;
};

DecodedAssignment decode(std::uint8_t dataType, protocol::ByteView data) {
    DecodedAssignment out;
    out.type = static_cast<protocol::LegacyDataType>(dataType);
    switch (out.type) {
    case protocol::LegacyDataType::mouse:
        out.hid = protocol::_mouse(data);
        break;
    case protocol::LegacyDataType::consumer:
        out.hid = protocol::_consumer(data);
        break;
    case protocol::LegacyDataType::keyboard:
        out.keyboard = protocol::_kb(data);
        break;
    case protocol::LegacyDataType::text:
        out.texts = protocol::_lt(data);
        break;
    default:
        break;
    }
    return out;
}

void applyKeyboard(LegacyAssignment& c, const protocol::LegacyKeyboardData& keyboard) {
    c._procMod(keyboard.modifiers);
    // A key code may stand in any of the three keyboard tables.
    for (const std::string& hid : keyboard.keyHids) {
        c.selectKey(c.alphabetKeyboardEntityLists(), fromStd(hid));
        c.selectKey(c.numericKeyboardEntityLists(), fromStd(hid));
        c.selectKey(c.navigationKeyboardEntityLists(), fromStd(hid));
    }
}

std::string toStd(const QString& text) {
    return text.toStdString();
}

protocol::Request keyDownload(LegacyAssignment& c, std::uint8_t button, std::uint8_t mode) {
    std::vector<protocol::LegacyKeyCode> keys;
    for (const KeyboardEntityPtr& key : c.selectedKeys())
        keys.push_back({key->type, toStd(key->hid)});
    std::vector<std::string> modifiers;
    for (const KeyboardEntityPtr& key : c.selectedSpecialKeys())
        modifiers.push_back(toStd(key->hid));
    return protocol::legacyKeyDataRequest(button, mode, keys, modifiers);
}

protocol::Request textDownload(LegacyAssignment& c, std::uint8_t button, std::uint8_t mode) {
    const QString down = c.keyDownText->text();
    const QString up = c.keyUpText->text();
    return protocol::legacyTextDataRequest(button, mode, down.toStdU16String(), up.toStdU16String(),
                                           c.hexMode());
}

} // namespace

bool applyLegacyReply(FeatureHost& host, LegacyAssignment& c, protocol::ByteView reply) {
    const auto header = protocol::ReceiveReportEntity::fromList(reply);
    if (!header)
        throw protocol::LegacyFormatError("reply too short: " + std::to_string(reply.size()) +
                                          " bytes");
    if (!protocol::answersLegacyGet(*header)) {
        logLine(QStringLiteral("gs: unexpected dir=%1 cmd=%2")
                    .arg(header->direction)
                    .arg(header->command));
        return false;
    }
    const DecodedAssignment decoded = decode(header->dataType, protocol::legacyReplyData(reply));

    // Button number 0 leaves -1 here; the next download starts from 0 again.
    host.editedButton().set(header->button - 1);
    host.nameProduct(false);
    // Texts are set as the device holds them (the download writes them as
    // Latin-1); the "has text" flags follow the person's own edits only. A
    // button that holds no texts, or texts this screen cannot show (hex,
    // unknown kinds), shows empty fields, never another button's texts.
    std::optional<LegacyAssignment::Texts> texts;
    if (decoded.type == protocol::LegacyDataType::text)
        texts = LegacyAssignment::Texts{QString::fromLatin1(decoded.texts.keyDown),
                                        QString::fromLatin1(decoded.texts.keyUp)};
    c.showReadAssignment(header->mode, texts);

    switch (decoded.type) {
    case protocol::LegacyDataType::mouse:
        c.selectKey(c.mouseKeyboardEntityLists(), fromStd(decoded.hid));
        break;
    case protocol::LegacyDataType::consumer:
        c.selectKey(c.computerKeyboardEntityLists(), fromStd(decoded.hid));
        break;
    case protocol::LegacyDataType::keyboard:
        applyKeyboard(c, decoded.keyboard);
        break;
    default:
        break;
    }
    host.update();
    return true;
}

std::optional<protocol::Request> buildLegacyDownload(FeatureHost& host, LegacyAssignment& c) {
    const auto button = static_cast<std::uint8_t>(host.editedButton()() + 1);
    const auto mode = static_cast<std::uint8_t>(c.workMode());
    try {
        if (!c.selectedKeys().isEmpty() || !c.selectedSpecialKeys().isEmpty())
            return keyDownload(c, button, mode);
        // Texts read from the device count as well as typed ones: a button
        // whose work mode alone was changed gets its texts again.
        if (!c.showsText()) {
            host.showToast(
                translated(
                    "Please select at least one button before downloading configuration data!"),
                ToastKind::failure);
            return std::nullopt;
        }
        return textDownload(c, button, mode);
    } catch (const protocol::LegacyEncodingError& error) {
        logLine(QStringLiteral("sd: ") + QString::fromStdString(error.what()));
        // A character the device cannot take gets its own explanation; every
        // other refusal is a plain failed download.
        const bool character =
            error.reason() == protocol::LegacyEncodingError::Reason::characterNotByte;
        host.showToast(translated(character
                                      ? "Texts can only hold Latin characters (up to U+00FF); "
                                        "use Hex for other bytes."
                                      : "Download settings failed!"),
                       ToastKind::failure);
        return std::nullopt;
    }
}

} // namespace pttkeys
