// SPDX-License-Identifier: GPL-3.0-or-later
// Key lighting replies (0x14 effect, 0x15 colour, 0x1B brightness, 0x16
// speed) and the short frames that read and write them. A reply gives a
// value only when good and long enough, brightness always lands in 1..10,
// and every write frame, answered back as a read, gives the value it was
// built from after the same limits.
#include "frame_checks.h"
#include "fuzz_check.h"
#include "protocol/key_lighting.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>

using namespace pttkeys::protocol;
using namespace pttkeys::fuzz;

namespace {

constexpr std::uint8_t kMode = 0x14;
constexpr std::uint8_t kColour = 0x15;
constexpr std::uint8_t kSpeed = 0x16;
constexpr std::uint8_t kBrightness = 0x1B;

void checkReplies(ByteView reply) {
    const std::size_t size = reply.size();

    const auto mode = parseRgbModeReply(reply);
    FUZZ_CHECK(mode.has_value() == (goodReply(reply, kDirRead, kMode) && size >= 8));
    if (mode)
        FUZZ_CHECK(*mode == reply[6]); // above 8 too: stored as sent

    const auto colour = parseRgbSettingReply(reply);
    FUZZ_CHECK(colour.has_value() == (goodReply(reply, kDirRead, kColour) && size >= 9));
    if (colour)
        FUZZ_CHECK(*colour == (RgbBytes{reply[6], reply[7], reply[8]}));

    const auto brightness = parseRgbBrightnessReply(reply);
    FUZZ_CHECK(brightness.has_value() == (goodReply(reply, kDirRead, kBrightness) && size >= 8));
    if (brightness) {
        FUZZ_CHECK(*brightness >= kMinRgbBrightness && *brightness <= kMaxRgbBrightness);
        FUZZ_CHECK(*brightness == std::clamp<int>(reply[6], 1, 10));
    }

    const auto speed = parseRgbDelayReply(reply);
    FUZZ_CHECK(speed.has_value() == (goodReply(reply, kDirRead, kSpeed) && size >= 8));
    if (speed)
        FUZZ_CHECK(*speed == reply[6] * 256 + reply[7]); // 0 stays 0
}

// The reply a device gives when it holds what `write` sent: the write's
// bytes after the button become the data bytes.
Bytes answered(const Request& write, std::uint8_t command) {
    return replyWithData(command, ByteView(write.frame).subspan(kPayloadOffset + 1));
}

void checkReads(std::uint8_t button) {
    const struct {
        Request request;
        std::uint8_t command;
    } reads[] = {{readRgbModeRequest(button), kMode},
                 {getRgbSettingRequest(button), kColour},
                 {readRgbBrightnessRequest(button), kBrightness},
                 {readRgbDelayRequest(button), kSpeed}};
    for (const auto& read : reads) {
        FUZZ_CHECK(hasHeader(read.request, kDirRead, read.command, 5));
        FUZZ_CHECK(read.request.frame[4] == button && read.request.expectsReply());
    }
}

void checkWrites(FuzzedDataProvider& input) {
    const auto button = input.ConsumeIntegral<std::uint8_t>();
    checkReads(button);

    const auto modeValue = input.ConsumeIntegral<std::uint8_t>();
    const Request mode = writeRgbModeRequest(button, modeValue);
    FUZZ_CHECK(hasHeader(mode, kDirWrite, kMode, 6) && mode.frame[4] == button);
    FUZZ_CHECK(parseRgbModeReply(answered(mode, kMode)) == modeValue);

    const RgbBytes colourValue{input.ConsumeIntegral<std::uint8_t>(),
                               input.ConsumeIntegral<std::uint8_t>(),
                               input.ConsumeIntegral<std::uint8_t>()};
    const Request colour = sendRgbSettingRequest(button, colourValue);
    FUZZ_CHECK(hasHeader(colour, kDirWrite, kColour, 8) && colour.frame[4] == button);
    FUZZ_CHECK(parseRgbSettingReply(answered(colour, kColour)) == colourValue);

    const auto level = input.ConsumeIntegral<long long>();
    const Request brightness = writeRgbBrightnessRequest(button, level);
    FUZZ_CHECK(hasHeader(brightness, kDirWrite, kBrightness, 6) && brightness.frame[4] == button);
    FUZZ_CHECK(brightness.frame[5] == std::clamp<long long>(level, 1, 10));
    FUZZ_CHECK(parseRgbBrightnessReply(answered(brightness, kBrightness)) == brightness.frame[5]);

    const auto delayMs = input.ConsumeIntegral<long long>();
    const Request speed = writeRgbDelayRequest(button, delayMs);
    FUZZ_CHECK(hasHeader(speed, kDirWrite, kSpeed, 7) && speed.frame[4] == button);
    FUZZ_CHECK(parseRgbDelayReply(answered(speed, kSpeed)) ==
               std::clamp<long long>(delayMs, 1, 65535));

    for (const Request* write : {&mode, &colour, &brightness, &speed})
        FUZZ_CHECK(!write->expectsReply());
}

void checkColourComponents(FuzzedDataProvider& input) {
    const auto byte = input.ConsumeIntegral<std::uint8_t>();
    const double component = colourByteToComponent(byte);
    FUZZ_CHECK(component >= 0.0 && component <= 1.0);
    FUZZ_CHECK(colourComponentToByte(component) == byte);

    // A picked component: × 255 to the nearest byte, halves up.
    const double picked = input.ConsumeProbability<double>();
    const int nearest = colourComponentToByte(picked);
    FUZZ_CHECK(std::abs(nearest - picked * 255.0) <= 0.5);

    // Whatever a colour holds (infinities and NaNs included), a byte comes out.
    const auto bits = input.ConsumeIntegral<std::uint64_t>();
    double any;
    std::memcpy(&any, &bits, sizeof any);
    (void)colourComponentToByte(any);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkReplies(ByteView(data, size));
    FuzzedDataProvider input(data, size);
    checkWrites(input);
    checkColourComponents(input);
    return 0;
}
