#pragma once
// What a simulated firmware says back after hearing a byte: the reply bytes
// and how long after that byte it starts to send them.
#include <cstdint>
#include <optional>
#include <vector>

namespace sim {

struct Reply {
    std::vector<std::uint8_t> bytes;
    std::int64_t delayUs = 0;
};

using MaybeReply = std::optional<Reply>;

} // namespace sim
