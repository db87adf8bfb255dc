// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/commands.h"
#include "protocol/frame.h"
#include "protocol/identification.h"
#include "protocol/receive_report_entity.h"
#include "protocol/reply.h"

#include <gtest/gtest.h>
#include <limits>

using namespace pttkeys::protocol;
using namespace pttkeys::protocol::reply;

namespace {

// Resizing after the copy pads a short header with zeros but also cuts a longer one. Tests about
// missing bytes therefore pass the exact length: with the default 64, the padding would count as a
// data byte of value 0 that had arrived.
Bytes replyBytes(std::initializer_list<std::uint8_t> header, std::size_t size = 64) {
    Bytes out(header);
    out.resize(size, 0);
    return out;
}

} // namespace

TEST(CommandFrame, BuildsHeaderPayloadAndZeroFillToItsLength) {
    // This command's frame is six bytes long, so four header bytes and two payload bytes fill it
    // and no zeros follow. The key count request below shows the other case, a frame longer than
    // its content.
    const Request request = makeRequest(commands::writeKeyMode, {0x01, 0x02});
    EXPECT_EQ(request.frame, (Bytes{0x72, 0x73, 0xAA, 0x10, 0x01, 0x02}));
    EXPECT_EQ(request.sendCount, 2);
    EXPECT_FALSE(request.expectsReply());

    const Request read = readKeyCountRequest();
    // The size must stop the test on failure, because the iterator arithmetic below needs at least
    // four bytes in the frame.
    ASSERT_EQ(read.frame.size(), 64u);
    EXPECT_EQ((Bytes{read.frame.begin(), read.frame.begin() + 4}), (Bytes{0x72, 0x73, 0xBB, 0x01}));
    EXPECT_TRUE(
        std::all_of(read.frame.begin() + 4, read.frame.end(), [](auto b) { return b == 0; }));
    EXPECT_EQ(read.replyTimeout, std::chrono::milliseconds(500));
}

TEST(CommandFrame, OutputReportIsReportIdFourThenTheFrame) {
    // The report id moves every frame byte up by one: direction AA is byte 2 of the frame and byte
    // 3 of the report. The reply accessors use the same shifted positions.
    const Bytes frame{0x72, 0x73, 0xAA, 0x10, 0x01, 0x02};
    EXPECT_EQ(toOutputReport(frame), (Bytes{0x04, 0x72, 0x73, 0xAA, 0x10, 0x01, 0x02}));
}

TEST(CommandFrame, RefusesAPayloadThatDoesNotFit) {
    // The RGB mode frame is six bytes long, so only two remain after the header. Five payload
    // bytes must raise an error instead of being cut, since a cut payload would still look like a
    // valid command.
    const Bytes tooLong(5, 0xFF);
    EXPECT_THROW(makeRequest(commands::writeRgbMode, tooLong), std::length_error);
}

TEST(ReplyAccessors, CopeWithShortReplies) {
    // With nothing to read, direction, command and data fall back to 0 but the status falls back
    // to 1. A status default of 0 would let a reply without that byte pass as a success.
    const Bytes empty;
    EXPECT_EQ(_dir(empty), 0);
    EXPECT_EQ(_cmd(empty), 0);
    EXPECT_EQ(_st(empty), 1);
    EXPECT_EQ(_d(empty, 0), 0);

    // In a reply, byte 3 is the direction, byte 4 the command, byte 5 the status and data starts
    // at byte 6. Five bytes therefore end just before the status.
    const Bytes five{0x04, 0, 0, 0xBB, 0x01};
    EXPECT_EQ(_dir(five), 0xBB);
    EXPECT_EQ(_cmd(five), 0x01);
    EXPECT_EQ(_st(five), 1) << "a reply without a status byte counts as failed";
    EXPECT_FALSE(_ok(five, 0xBB, 0x01));

    // Six bytes are a complete, successful reply without data. Because _d gives 0 both for a
    // missing byte and for a real zero, a parser that needs data has to check the length itself.
    const Bytes six{0x04, 0, 0, 0xBB, 0x01, 0x00};
    EXPECT_TRUE(_ok(six, 0xBB, 0x01));
    EXPECT_EQ(_d(six, 0), 0) << "no data byte arrived";
}

// Found by fuzzing: 6 + index wrapped around for an index near the top of
// size_t and read a header byte instead of giving 0.
TEST(ReplyAccessors, DataIndexPastEveryReplyGivesZero) {
    Bytes reply = replyBytes({0x0A, 0x0B, 0x0C, 0xBB, 0x10, 0x00, 3});
    // The last byte is set to something other than 0 so that reading it differs from the fallback.
    // Index 57 is byte 6 + 57 = 63, the end of a 64-byte reply.
    reply.back() = 0x3F;
    EXPECT_EQ(_d(reply, 0), 3);
    EXPECT_EQ(_d(reply, 57), 0x3F) << "the last byte that arrived";
    constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
    // Index 58 is the first one past the end. With wrapping arithmetic, 6 + (kMax - 5) would be 0
    // and return the 0x0A at the front, while 6 + (kMax - 6) is kMax itself and does not wrap, so
    // both sides of that edge are covered.
    for (std::size_t index : {std::size_t{58}, kMax, kMax - 5, kMax - 6})
        EXPECT_EQ(_d(reply, index), 0) << index;
}

TEST(ReplyAccessors, OkNeedsDirectionCommandAndZeroStatus) {
    // The first reply is the accepted one, and each later row changes a single byte of it:
    // direction, command, then status. A failing row thus points to the one check that broke.
    struct Case {
        Bytes reply;
        bool ok;
    } cases[] = {
        {replyBytes({4, 0, 0, 0xBB, 0x10, 0x00, 3}), true},
        {replyBytes({4, 0, 0, 0xAA, 0x10, 0x00, 3}), false},
        {replyBytes({4, 0, 0, 0xBB, 0x11, 0x00, 3}), false},
        {replyBytes({4, 0, 0, 0xBB, 0x10, 0x01, 3}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(_ok(c.reply, 0xBB, 0x10), c.ok) << hexDump(c.reply);
}

TEST(Identification, KeyCountReplies) {
    struct Case {
        const char* name;
        Bytes reply;
        // Holds the model from byte 6 and the key count from byte 7, or nullopt where the parser
        // must refuse the reply. Model 0x21 is accepted like 0x20, so the parser reports the model
        // without filtering it.
        std::optional<std::pair<int, int>> modelAndKeys;
    } cases[] = {
        {"multi-button model", replyBytes({4, 0x72, 0x73, 0xBB, 0x01, 0, 0x20, 6}),
         std::pair{0x20, 6}},
        {"other model", replyBytes({4, 0x72, 0x73, 0xBB, 0x01, 0, 0x21, 3}), std::pair{0x21, 3}},
        {"seven bytes: key count missing", replyBytes({4, 0x72, 0x73, 0xBB, 0x01, 0, 0x20}, 7),
         std::nullopt},
        {"bad status", replyBytes({4, 0x72, 0x73, 0xBB, 0x01, 1, 0x20, 6}), std::nullopt},
        {"answer to another command", replyBytes({4, 0x72, 0x73, 0xBB, 0x02, 0, 0x20, 6}),
         std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = parseKeyCountReply(c.reply);
        // Once this holds, both optionals are filled or both are empty, so testing parsed alone is
        // enough before reading either. A failure here ends the whole test, and later rows are not
        // run.
        ASSERT_EQ(parsed.has_value(), c.modelAndKeys.has_value()) << c.name;
        if (parsed) {
            EXPECT_EQ(parsed->model, c.modelAndKeys->first) << c.name;
            EXPECT_EQ(parsed->keyCount, c.modelAndKeys->second) << c.name;
        }
    }
}

TEST(Identification, MacroLenNeedsItsDataByte) {
    EXPECT_EQ(parseMacroLenReply(replyBytes({4, 0, 0, 0xBB, 0x02, 0, 16})), 16);
    // Cutting the reply to six bytes removes byte 6, where the length would be. The result has to
    // be nullopt, not the 0 that _d would supply.
    EXPECT_EQ(parseMacroLenReply(replyBytes({4, 0, 0, 0xBB, 0x02, 0}, 6)), std::nullopt);
    EXPECT_EQ(readMacroLenRequest().frame[3], 0x02);
    EXPECT_EQ(readMacroLenRequest().frame[2], 0xBB);
}

TEST(ReceiveReportEntity, DecodesTheLegacyHeader) {
    // The legacy header has no status: byte 5 is the button, byte 7 the mode and byte 8 the data
    // type. Byte 6 holds EE, a value that none of the expected fields has, so reading a
    // neighbouring position by mistake would show.
    const Bytes reply{4, 0x72, 0x73, 0xBB, 0x01, 0x02, 0xEE, 0x01, 0x03, 0x05};
    const auto entity = ReceiveReportEntity::fromList(reply);
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->direction, 0xBB);
    EXPECT_EQ(entity->command, 0x01);
    EXPECT_EQ(entity->button, 2);
    EXPECT_EQ(entity->mode, 1);
    EXPECT_EQ(entity->dataType, 3);
    // The data type at byte 8 is the last header field, so nine bytes are the minimum and eight
    // are refused.
    EXPECT_FALSE(ReceiveReportEntity::fromList(Bytes(8, 0)));
}
