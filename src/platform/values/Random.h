#pragma once

#include <cstdint>
#include <random>

namespace platform {

// Seedable generator; the same seed gives the same sequence.
class Random {
  public:
    explicit Random(std::uint32_t seed = 0) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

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

  private:
    std::mt19937 engine_;
};

}  // namespace platform
