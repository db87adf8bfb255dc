// The reply accessors against any bytes a device may send: each takes its
// byte when it arrived and its fallback otherwise, for every index a caller
// could pass, huge ones included.
#include "fuzz_check.h"
#include "protocol/reply.h"

#include <cstddef>
#include <cstdint>
#include <limits>

using namespace pttkeys::protocol;

namespace {

std::uint8_t byteOr(ByteView bytes, std::size_t index, std::uint8_t fallback) {
    return index < bytes.size() ? bytes[index] : fallback;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView bytes(data, size);

    FUZZ_CHECK(reply::_dir(bytes) == byteOr(bytes, 3, 0));
    FUZZ_CHECK(reply::_cmd(bytes) == byteOr(bytes, 4, 0));
    FUZZ_CHECK(reply::_st(bytes) == byteOr(bytes, 5, 1));

    for (std::size_t i = 0; i <= size; ++i)
        FUZZ_CHECK(reply::_d(bytes, i) == byteOr(bytes, 6 + i, 0));
    // An index so large that 6 + index wraps around lies past any reply.
    constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
    for (std::size_t i : {kMax, kMax - 5, kMax - 6, kMax / 2})
        FUZZ_CHECK(reply::_d(bytes, i) == 0);

    // _ok for the direction and command the reply claims, and for others.
    const std::uint8_t dir = reply::_dir(bytes);
    const std::uint8_t cmd = reply::_cmd(bytes);
    const bool claimed = size >= 6 && bytes[5] == 0;
    FUZZ_CHECK(reply::_ok(bytes, dir, cmd) == claimed);
    FUZZ_CHECK(!reply::_ok(bytes, static_cast<std::uint8_t>(dir + 1), cmd));
    FUZZ_CHECK(!reply::_ok(bytes, dir, static_cast<std::uint8_t>(cmd + 1)));
    return 0;
}
