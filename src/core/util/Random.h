#pragma once

#include <cstdint>

namespace sl {

// The editor's one random generator (template name suffixes, generated
// missions). A plain linear congruential generator, so that a seeded run draws
// the same numbers on every machine: tests and the command line seed it, the
// editor seeds it from the clock.
class Random {
public:
    explicit Random(uint32_t seed = 0) : state_(seed) {}

    void seed(uint32_t seed) { state_ = seed; }
    uint32_t state() const { return state_; }

    // A number from 0 to k - 1. For k <= 0 the state still advances and the
    // result is 0, so a draw keeps its place in the sequence.
    int32_t next(int32_t k) {
        state_ = state_ * 134775813u + 1u;
        if (k <= 0)
            return 0;
        return static_cast<int32_t>((static_cast<uint64_t>(state_) * static_cast<uint32_t>(k)) >> 32);
    }

    // A seed taken from the clock.
    static uint32_t clockSeed();

private:
    uint32_t state_;
};

} // namespace sl
