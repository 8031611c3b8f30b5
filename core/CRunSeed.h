#pragma once
// The random generator's seed of a repeatable run (cardgame --seed): the boot seeds
// with it instead of the clock when it is set.

#include <cstdint>
#include <optional>

namespace CRunSeed {
inline std::optional<uint64_t> fixed;
}  // namespace CRunSeed
