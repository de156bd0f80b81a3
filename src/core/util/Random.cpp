/*
 * Derives a clock seed by XOR-folding the tick count's high 32 bits into its low 32 bits.
 */
#include "core/util/Random.h"

#include <chrono>

namespace sl {

uint32_t Random::clockSeed() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(ticks) ^ static_cast<uint32_t>(static_cast<uint64_t>(ticks) >> 32);
}

} // namespace sl
