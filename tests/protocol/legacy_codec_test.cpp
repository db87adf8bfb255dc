// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/legacy_download.h"
#include "protocol/legacy_get.h"

#include <gtest/gtest.h>

namespace pttkeys::protocol {
namespace {

// A 64-byte frame with the given leading bytes and zeros after them.
Bytes frame64(std::initializer_list<std::uint8_t> head) {
    Bytes frame(head);
    frame.resize(64, 0);
    return frame;
}

// There is no send count here because the same one is expected of every download, and the loop
// checks it.
struct DownloadCase {
    const char* name;
    Request request;
    Bytes frame;
};

TEST(LegacyCodec, DownloadFramesAreByteExact) {
    // Byte 4 is the button, byte 6 the work mode, byte 7 the type, and the data starts at byte 8.
    // Keyboard data begins with the modifiers joined into one byte, 01 | 02 = 03 or 20 | 80 = A0,
    // then a zero, then the key codes from byte 10. Plain texts each end with a zero, while hex
    // texts each start with their byte count, as in 02 01 02 followed by 01 FF.
    const DownloadCase cases[] = {
        {"A with Ctrl and Shift, button index 0, work mode 1",
         legacyKeyDataRequest(1, 1, {{3, "04"}}, {"01", "02"}),
         frame64({0x72, 0x73, 0xAA, 0x02, 0x01, 0x08, 0x01, 0x03, 0x03, 0x00, 0x04})},
        {"Alt alone: keyboard type, modifier byte only", legacyKeyDataRequest(2, 0, {}, {"04"}),
         frame64({0x72, 0x73, 0xAA, 0x02, 0x02, 0x08, 0x00, 0x03, 0x04})},
        {"media key: its two bytes from byte 8", legacyKeyDataRequest(1, 2, {{2, "94,01"}}, {}),
         frame64({0x72, 0x73, 0xAA, 0x02, 0x01, 0x08, 0x02, 0x02, 0x94, 0x01})},
        {"mouse button from byte 8", legacyKeyDataRequest(4, 1, {{1, "02"}}, {}),
         frame64({0x72, 0x73, 0xAA, 0x02, 0x04, 0x08, 0x01, 0x01, 0x02})},
        {"keys in list order, codes in upper case accepted",
         legacyKeyDataRequest(1, 0, {{3, "59"}, {3, "04"}, {3, "0A"}}, {"20", "80"}),
         frame64({0x72, 0x73, 0xAA, 0x02, 0x01, 0x08, 0x00, 0x03, 0xA0, 0x00, 0x59, 0x04, 0x0A})},
        {"texts 'ab' and empty", legacyTextDataRequest(1, 1, u"ab", u"", false),
         frame64({0x72, 0x73, 0xAA, 0x02, 0x01, 0x04, 0x01, 0x04, 0x61, 0x62, 0x00, 0x00})},
        {"both texts empty", legacyTextDataRequest(3, 0, u"", u"", false),
         frame64({0x72, 0x73, 0xAA, 0x02, 0x03, 0x02, 0x00, 0x04, 0x00, 0x00})},
        {"Latin-1 characters go as one byte each",
         legacyTextDataRequest(1, 0, u"\u00e9", u"\u00ff", false),
         frame64({0x72, 0x73, 0xAA, 0x02, 0x01, 0x04, 0x00, 0x04, 0xE9, 0x00, 0xFF, 0x00})},
        {"hex texts '01 02' and 'ff'", legacyTextDataRequest(1, 2, u"01 02", u"ff", true),
         frame64({0x72, 0x73, 0xAA, 0x02, 0x01, 0x04, 0x02, 0x05, 0x02, 0x01, 0x02, 0x01, 0xFF})},
        {"hex text 'zz' is count 1 and byte 0", legacyTextDataRequest(1, 0, u"zz", u"", true),
         frame64({0x72, 0x73, 0xAA, 0x02, 0x01, 0x02, 0x00, 0x05, 0x01, 0x00, 0x00})},
    };
    for (const DownloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.request.frame, c.frame);
        // Downloads go out twice and wait for no reply, unlike the legacy get, which is sent once
        // and waits.
        EXPECT_EQ(c.request.sendCount, 2);
        EXPECT_FALSE(c.request.expectsReply());
    }
}

TEST(LegacyCodec, HexTextToBytes) {
    // Separators are removed before digits are paired, so "1 2 3 4" becomes 1234 and gives 12 34
    // instead of four lone digits. In "a,B c" the pair AB is kept and the leftover c dropped. The
    // rows without a usable pair still give one byte, so the result is not empty for them.
    const struct {
        std::u16string text;
        Bytes bytes;
    } cases[] = {{u"01 02", {0x01, 0x02}},
                 {u"a,B c", {0xAB}}, // separators vanish first
                 {u"123", {0x12}},
                 {u"zz12", {0x12}}, // odd digit dropped, bad pair skipped
                 {u"", {0x00}},
                 {u"g", {0x00}}, // no byte at all gives 0
                 {u"FFfe", {0xFF, 0xFE}},
                 {u"1 2 3 4", {0x12, 0x34}}};
    for (const auto& c : cases)
        EXPECT_EQ(_h2l(c.text), c.bytes);
}

TEST(LegacyCodec, DownloadsThatCannotBeBuiltAreRefused) {
    using Reason = LegacyEncodingError::Reason;
    // Runs a builder and turns its LegacyEncodingError into the reason, with nullopt meaning that
    // the request was built. An exception of another type is not caught and fails the test, so a
    // wrong error type cannot pass as a refusal.
    const auto reasonOf = [](auto build) -> std::optional<Reason> {
        try {
            build();
        } catch (const LegacyEncodingError& error) {
            return error.reason();
        }
        return std::nullopt;
    };
    const std::u16string fits(27, u'x'); // 28 + 28 bytes: exactly the 56 of the frame
    // One character more makes 29 + 28 = 57 bytes with the terminators, one over what the frame
    // can hold after its eight header bytes.
    const std::u16string tooLong(28, u'x');
    EXPECT_EQ(reasonOf([&] { legacyTextDataRequest(1, 0, fits, fits, false); }), std::nullopt);
    EXPECT_EQ(reasonOf([&] { legacyTextDataRequest(1, 0, tooLong, fits, false); }),
              Reason::doesNotFit);
    // Two hundred hex digits are 100 bytes, so the limit is shown to apply to hex texts as well.
    EXPECT_EQ(reasonOf([&] { legacyTextDataRequest(1, 0, std::u16string(200, u'f'), u"", true); }),
              Reason::doesNotFit);
    // U+0100 is 256, the first value that does not fit in one byte; the Latin-1 row above shows
    // that 255 still goes through.
    EXPECT_EQ(reasonOf([&] { legacyTextDataRequest(1, 0, u"a\u0100", u"", false); }),
              Reason::characterNotByte);
    // This character is stored as two UTF-16 units, both above 255. It stands in the second text
    // to show that both texts are checked.
    EXPECT_EQ(reasonOf([&] { legacyTextDataRequest(1, 0, u"", u"\U0001F600", false); }),
              Reason::characterNotByte);
    // The same characters are plain separators-and-digits text in hex mode.
    EXPECT_EQ(reasonOf([&] { legacyTextDataRequest(1, 0, u"a\u0100", u"", true); }), std::nullopt);
    // A key code must be exactly two hex digits. Nothing is stripped or skipped here, unlike in
    // _h2l: " 4" has two characters and is still refused, as is "04," with its trailing comma.
    for (const char* hid : {"zz", "", "04,", "123", "0x4", " 4"})
        EXPECT_EQ(reasonOf([&] {
                      legacyKeyDataRequest(1, 0, {{3, hid}}, {});
                  }),
                  Reason::keyCodeNotHex)
            << hid;
    // Modifier codes go through the same check, even when the key list is empty.
    EXPECT_EQ(reasonOf([&] { legacyKeyDataRequest(1, 0, {}, {"q1"}); }), Reason::keyCodeNotHex);
}

TEST(LegacyCodec, GetRequestCarriesButtonAndWorkMode) {
    // The get goes out with direction AA although it asks for data, and its answer arrives with
    // BB. Byte 5 stays 0 between the button and the work mode.
    const Request request = legacyGetRequest(3, 2);
    EXPECT_EQ(request.frame, frame64({0x72, 0x73, 0xAA, 0x01, 0x03, 0x00, 0x02}));
    EXPECT_EQ(request.sendCount, 1);
    EXPECT_EQ(request.replyTimeout, std::chrono::milliseconds(5000));
}

// An input report of the legacy get's answer: report id, echo, header, data.
Bytes legacyReply(std::uint8_t button, std::uint8_t mode, std::uint8_t type,
                  std::initializer_list<std::uint8_t> data) {
    Bytes reply{0x04, 0x72, 0x73, 0xBB, 0x01, button, 0x00, mode, type};
    reply.insert(reply.end(), data);
    // The fill comes after the data, so a short data list is followed by zeros. The decoders below
    // have to treat those zeros as padding or as a text's terminator.
    reply.resize(64, 0);
    return reply;
}

TEST(LegacyCodec, ReplyDecoders) {
    // The data starts at byte 9: modifiers 05, one byte that is not reported, then the key codes.
    // The zero between 04 and 1E and the fill after it must not appear as keys.
    const Bytes keyboard = legacyReply(2, 1, 3, {0x05, 0x00, 0x04, 0x00, 0x1E});
    const auto header = ReceiveReportEntity::fromList(keyboard);
    ASSERT_TRUE(header);
    EXPECT_TRUE(answersLegacyGet(*header));
    EXPECT_EQ(header->button, 2);
    EXPECT_EQ(header->mode, 1);
    const LegacyKeyboardData kb = _kb(legacyReplyData(keyboard));
    EXPECT_EQ(kb.modifiers, 0x05);
    // Decoded codes are two lower-case digits, while the download side accepts both cases, so the
    // texts of a key sent as "0A" and read back need not be identical.
    EXPECT_EQ(kb.keyHids, (std::vector<std::string>{"04", "1e"}));
    // The modifier byte is split into its set bits, lowest first: 05 is 01 + 04, and A2 is 02 + 20
    // + 80. This reverses the joining done when a download is built.
    EXPECT_EQ(_procMod(0x05), (std::vector<std::string>{"01", "04"}));
    EXPECT_EQ(_procMod(0xA2), (std::vector<std::string>{"02", "20", "80"}));

    const Bytes texts = legacyReply(1, 0, 4, {'a', 'b', 0, 'c', 'd', 0});
    const LegacyTexts lt = _lt(legacyReplyData(texts));
    EXPECT_EQ(lt.keyDown, "ab");
    EXPECT_EQ(lt.keyUp, "cd");
    // A zero in the first position means an empty key-down text, and the key-up text starts right
    // after it. The fill ends "x", which has no terminator of its own.
    const Bytes onlyUp = legacyReply(1, 0, 4, {0, 'x'});
    EXPECT_EQ(_lt(legacyReplyData(onlyUp)).keyDown, "");
    EXPECT_EQ(_lt(legacyReplyData(onlyUp)).keyUp, "x");
    // Bytes beyond ASCII come back as written (Latin-1), not refused.
    EXPECT_EQ(_lt(legacyReplyData(legacyReply(1, 0, 4, {'a', 0xE9, 0, 0xFF}))).keyDown, "a\xE9");
    // Without any zero there is no second text, so the key-up text has to be empty instead of
    // being read from past the end.
    const Bytes unterminated{'q'};
    EXPECT_EQ(_lt(unterminated).keyUp, "");

    // The media key comes back in the comma-joined form that the download takes as input, and the
    // mouse button as hex text: 0x10 gives "10", not 16.
    EXPECT_EQ(_consumer(legacyReplyData(legacyReply(1, 0, 2, {0x94, 0x01}))), "94,01");
    EXPECT_EQ(_mouse(legacyReplyData(legacyReply(1, 0, 1, {0x10}))), "10");
}

TEST(LegacyCodec, UndecodableRepliesThrow) {
    // Nine bytes make a complete header with no data after it. The header parses, but the consumer
    // and keyboard decoders must throw, since there is nothing for them to decode.
    const Bytes nineBytes{0x04, 0x72, 0x73, 0xBB, 0x01, 0x01, 0x00, 0x00, 0x02};
    EXPECT_TRUE(ReceiveReportEntity::fromList(nineBytes));
    EXPECT_THROW(_consumer(legacyReplyData(nineBytes)), LegacyFormatError);
    EXPECT_THROW(_kb(legacyReplyData(nineBytes)), LegacyFormatError);
    // Dropping the last byte removes the data type, so the header itself can no longer be read.
    const Bytes eightBytes(nineBytes.begin(), nineBytes.end() - 1);
    EXPECT_FALSE(ReceiveReportEntity::fromList(eightBytes));
    // Changing the command leaves the header readable, which the dereference below relies on.
    // Matching the reply to the request is a separate step, done by answersLegacyGet.
    const Bytes wrongCommand = [] {
        Bytes r = legacyReply(1, 0, 3, {});
        r[4] = 0x02;
        return r;
    }();
    EXPECT_FALSE(answersLegacyGet(*ReceiveReportEntity::fromList(wrongCommand)));
}

} // namespace
} // namespace pttkeys::protocol
