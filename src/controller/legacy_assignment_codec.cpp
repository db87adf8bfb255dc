#include "controller/legacy_assignment_codec.h"

#include "controller/features/legacy_assignment.h"
#include "controller/home_controller.h"
#include "controller/logging.h"
#include "controller/translate.h"
#include "protocol/legacy_download.h"
#include "protocol/legacy_get.h"

namespace pttkeys {

namespace {

QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

void decodeKeyboard(LegacyAssignment& c, protocol::ByteView data) {
    const protocol::LegacyKeyboardData keyboard = protocol::_kb(data);
    c._procMod(keyboard.modifiers);
    // A key code may stand in any of the three keyboard tables.
    for (const std::string& hid : keyboard.keyHids) {
        c.selectKey(c.alphabetKeyboardEntityLists(), fromStd(hid));
        c.selectKey(c.numericKeyboardEntityLists(), fromStd(hid));
        c.selectKey(c.navigationKeyboardEntityLists(), fromStd(hid));
    }
}

void decodeTexts(LegacyAssignment& c, protocol::ByteView data) {
    const protocol::LegacyTexts texts = protocol::_lt(data);
    // Set as the device holds them; the "has text" flags follow the person's
    // own edits only.
    c.keyDownText->setText(QString::fromLatin1(texts.keyDown));
    c.keyUpText->setText(QString::fromLatin1(texts.keyUp));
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

bool applyLegacyReply(HomeController& home, LegacyAssignment& c, protocol::ByteView reply) {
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
    // Button number 0 leaves -1 here; the next download starts from 0 again.
    home.currentButton.set(header->button - 1);
    c.workMode.set(header->mode);
    home.setProductType(home.productType());
    c.cleanSelectKeys();

    const protocol::ByteView data = protocol::legacyReplyData(reply);
    switch (static_cast<protocol::LegacyDataType>(header->dataType)) {
    case protocol::LegacyDataType::mouse:
        c.selectKey(c.mouseKeyboardEntityLists(), fromStd(protocol::_mouse(data)));
        break;
    case protocol::LegacyDataType::consumer:
        c.selectKey(c.computerKeyboardEntityLists(), fromStd(protocol::_consumer(data)));
        break;
    case protocol::LegacyDataType::keyboard:
        decodeKeyboard(c, data);
        break;
    case protocol::LegacyDataType::text:
        decodeTexts(c, data);
        break;
    default:
        // Hexadecimal texts (and unknown kinds) are not read back; the text
        // fields keep what they show.
        break;
    }
    emit c.changed();
    home.update();
    return true;
}

std::optional<protocol::Request> buildLegacyDownload(HomeController& home, LegacyAssignment& c) {
    const auto button = static_cast<std::uint8_t>(home.currentButton() + 1);
    const auto mode = static_cast<std::uint8_t>(c.workMode());
    try {
        if (!c.selectedKeys().isEmpty() || !c.selectedSpecialKeys().isEmpty())
            return keyDownload(c, button, mode);
        if (!c.hasKeyDownText() && !c.hasKeyUpText()) {
            home.showToast(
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
        home.showToast(translated(character
                                      ? "Texts can only hold Latin characters (up to U+00FF); "
                                        "use Hex for other bytes."
                                      : "Download settings failed!"),
                       ToastKind::failure);
        return std::nullopt;
    }
}

} // namespace pttkeys
