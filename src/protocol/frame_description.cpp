// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/frame_description.h"

#include "protocol/commands.h"

#include <cstdio>

namespace pttkeys::protocol {

namespace {

// What a frame of one command carries after its header.
enum class Payload {
    // Also used where the payload is left out of the text, as for the Bluetooth name write.
    none,
    button,         // [4] button index
    legacyButton,   // [4] button number counted from 1
    buttonMode,     // [4] button, [5] work mode
    buttonLong,     // [4] button, [5..8] 32-bit big-endian value
    buttonSlot,     // [4] button, [5] slot
    buttonLighting, // [4] button, [5] lighting mode
    buttonColour,   // [4] button, [5..7] red, green, blue
    buttonDelay,    // [4] button, [5..6] big-endian delay
    buttonBright,   // [4] button, [5] brightness
    colour,         // [4..6] red, green, blue
    minutes,        // [4..5] big-endian auto-shutdown time
    power,          // [4] power level
    language,       // [4] language code
};

// One row of the trace table. Only the direction and code of the command serve as the lookup key;
// its length and timing play no part here.
struct Entry {
    Command command;
    const char* name;
    Payload payload;
    const char* valueName = ""; // for buttonLong
};

namespace c = commands;

// The table is built on the first call and never changes afterwards, so the pointers that find()
// hands out stay valid.
const std::vector<Entry>& entries() {
    // One row per pair of direction and code. writeKeyModeFor and writeMacroDataCompact share
    // their pairs with writeKeyMode and writeMacroData, so those rows describe their frames too; a
    // second row with the same pair would never be found.
    static const std::vector<Entry> table{
        {c::readKeyCount, "key count read", Payload::none},
        {c::legacyGet, "legacy get", Payload::legacyButton},
        {c::readMacroLen, "macro length read", Payload::none},
        {c::legacyDownload, "legacy download", Payload::legacyButton},
        {c::readBtAddress, "Bluetooth address read", Payload::none},
        {c::settingLanguage, "language write", Payload::language},
        {c::readKeyMode, "key mode read", Payload::button},
        {c::writeKeyMode, "key mode write", Payload::buttonMode},
        {c::writeMacroLoopInterval, "loop interval write", Payload::buttonLong, "interval"},
        {c::writeMacroLoopCount, "loop count write", Payload::buttonLong, "count"},
        {c::readMacroData, "macro data read", Payload::buttonSlot},
        {c::writeMacroData, "macro data write", Payload::button},
        {c::readRgbMode, "lighting mode read", Payload::button},
        {c::writeRgbMode, "lighting mode write", Payload::buttonLighting},
        {c::getRgbSetting, "lighting colour read", Payload::button},
        {c::sendRgbSetting, "lighting colour write", Payload::buttonColour},
        {c::readRgbDelay, "lighting speed read", Payload::button},
        {c::writeRgbDelay, "lighting speed write", Payload::buttonDelay},
        {c::writeBtRgb, "Bluetooth status colour write", Payload::colour},
        {c::writeUsbRgb, "USB status colour write", Payload::colour},
        {c::writeChargingRgb, "charging colour write", Payload::colour},
        {c::writeFullChargeRgb, "full charge colour write", Payload::colour},
        {c::readRgbBrightness, "lighting brightness read", Payload::button},
        {c::writeRgbBrightness, "lighting brightness write", Payload::buttonBright},
        {c::readAutoShutdown, "auto shutdown read", Payload::none},
        {c::writeAutoShutdown, "auto shutdown write", Payload::minutes},
        {c::readBlePower, "Bluetooth power read", Payload::none},
        {c::writeBlePower, "Bluetooth power write", Payload::power},
        {c::readBleName, "Bluetooth name read", Payload::none},
        {c::writeBleName, "Bluetooth name write", Payload::none},
        {c::saveSettings, "store to flash", Payload::none},
        {c::factoryReset, "factory reset", Payload::none},
        {c::restartDevice, "restart", Payload::none},
        {c::shutdownDevice, "shutdown", Payload::none},
    };
    return table;
}

// The code alone is not enough: 0x10 is the key mode read in one direction and the key mode write
// in the other. Returns null for an unknown pair.
const Entry* find(std::uint8_t direction, std::uint8_t code) {
    for (const Entry& entry : entries())
        if (entry.command.direction == direction && entry.command.code == code)
            return &entry;
    return nullptr;
}

std::string codeText(std::uint8_t code) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(code));
    return text;
}

// A byte beyond the end reads as 0, so a frame cut after its header can still be described. The
// text does not tell such a 0 from one that was sent.
unsigned at(ByteView bytes, std::size_t index) {
    return index < bytes.size() ? bytes[index] : 0u;
}

// The text takes 14 characters and a terminating 0, which fits the 16-byte buffer.
std::string colourText(ByteView frame, std::size_t first) {
    char text[16];
    std::snprintf(text, sizeof text, "colour #%02X%02X%02X", at(frame, first), at(frame, first + 1),
                  at(frame, first + 2));
    return text;
}

// Each non-empty result begins with a comma and a space, because describeRequest appends it
// directly to the command name.
std::string payloadText(const Entry& entry, ByteView frame) {
    // Byte 4 is a button index only for the layouts that use this string; the others build their
    // text without it.
    const std::string button = ", button " + std::to_string(at(frame, 4));
    switch (entry.payload) {
    case Payload::none:
        return {};
    case Payload::button:
        return button;
    // A 0 stays 0, as subtracting 1 from it would wrap the unsigned value. Byte 3 is shown as
    // button 2.
    case Payload::legacyButton:
        // The legacy commands count buttons from 1; the trace shows the index
        // every other command uses.
        return ", button " + std::to_string(at(frame, 4) == 0 ? 0u : at(frame, 4) - 1);
    case Payload::buttonMode:
        return button + ", mode " + std::to_string(at(frame, 5));
    case Payload::buttonLong: {
        // The top byte is widened before its shift. Bytes 00 00 01 F4 give 256 + 244 = 500.
        const unsigned long value = (static_cast<unsigned long>(at(frame, 5)) << 24) |
                                    (at(frame, 6) << 16) | (at(frame, 7) << 8) | at(frame, 8);
        return button + ", " + entry.valueName + " " + std::to_string(value);
    }
    case Payload::buttonSlot:
        return button + ", slot " + std::to_string(at(frame, 5));
    case Payload::buttonLighting:
        return button + ", lighting mode " + std::to_string(at(frame, 5));
    case Payload::buttonColour:
        return button + ", " + colourText(frame, 5);
    case Payload::buttonDelay:
        // Bytes 03 E8 are shown as speed 1000.
        return button + ", speed " + std::to_string((at(frame, 5) << 8) | at(frame, 6));
    case Payload::buttonBright:
        return button + ", brightness " + std::to_string(at(frame, 5));
    // No button comes first in this layout, so the colour starts one byte earlier than in
    // buttonColour.
    case Payload::colour:
        return ", " + colourText(frame, 4);
    case Payload::minutes:
        // Printed without a unit; writeAutoShutdownRequest puts seconds in these bytes, so 01 2C
        // reads as time 300.
        return ", time " + std::to_string((at(frame, 4) << 8) | at(frame, 5));
    case Payload::power:
        return ", power " + std::to_string(at(frame, 4));
    case Payload::language:
        return ", language " + std::to_string(at(frame, 4));
    }
    // Each enumerator returns above. Leaving out a default case lets compilers warn when a new
    // layout is not handled.
    return {};
}

} // namespace

// Derived from the same table that find() searches, so a row added there shows up here as well.
// The list is filled once, on the first call.
const std::vector<CommandName>& commandNames() {
    static const std::vector<CommandName> names = [] {
        std::vector<CommandName> out;
        for (const Entry& entry : entries())
            out.push_back({entry.command.direction, entry.command.code, entry.name});
        return out;
    }();
    return names;
}

// An unknown pair gives an empty string, whereas the describe functions spell out "unknown
// command".
std::string commandName(std::uint8_t direction, std::uint8_t code) {
    const Entry* entry = find(direction, code);
    return entry ? entry->name : std::string();
}

std::string describeRequest(ByteView frame) {
    // Direction and code are read at bytes 2 and 3 without a bounds check, so the whole header
    // must be there.
    if (frame.size() < 4)
        return "short frame";
    const std::uint8_t code = frame[3];
    const Entry* entry = find(frame[2], code);
    if (!entry)
        return codeText(code) + " unknown command";
    // A frame 72 73 AA 10 02 01 becomes "0x10 key mode write, button 2, mode 1".
    return codeText(code) + " " + entry->name + payloadText(*entry, frame);
}

// The name is looked up by the request's direction and code, since a reply to a write command may
// itself carry the read direction.
std::string describeReply(std::uint8_t requestDirection, std::uint8_t requestCode, ByteView reply) {
    const Entry* entry = find(requestDirection, requestCode);
    std::string text = codeText(requestCode) + " " +
                       (entry ? std::string(entry->name) : std::string("unknown command")) +
                       " reply";
    // Bytes 4 and 5 are indexed below, so anything shorter ends here with its size.
    if (reply.size() < 6)
        return text + ", short (" + std::to_string(reply.size()) + " bytes)";
    // A reply that names another command is still described in full, with the code it carries
    // added, so a mismatch is visible in the trace.
    if (reply[4] != requestCode)
        text += ", answers " + codeText(reply[4]);
    text += ", status " + std::to_string(reply[5]);
    // A reply of exactly 6 bytes has a status but no data byte to show.
    if (reply.size() > 6)
        text += ", d0 " + std::to_string(reply[6]);
    return text;
}

} // namespace pttkeys::protocol
