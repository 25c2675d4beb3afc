#pragma once

#include <cstdint>
#include <random>

namespace platform {

// Seedable generator; the same seed gives the same sequence.
class Random {
  public:
    explicit Random(std::uint32_t seed = 0) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    // A generator seeded with a clock reading in whole seconds: every generator made within the same second
    // yields the same sequence. Both halves of the reading take part in the seed.
    [[nodiscard]] static Random FromWholeSeconds(std::int64_t seconds) {
        const auto bits = static_cast<std::uint64_t>(seconds);
        return Random(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
    }

    // Integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
    }
    // Float in [min, max].
    float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(engine_);
    }
    float Value() { return Range(0.0f, 1.0f); }
    // Double in [0, 1) from 53 bits of two engine outputs; the same on every standard library.
    double NextDouble() {
        const std::uint64_t high = engine_() >> 5;  // 27 bits
        const std::uint64_t low = engine_() >> 6;   // 26 bits
        return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
    }

  private:
    std::mt19937 engine_;
};

}  // namespace platform
