#pragma once

#include <random>

#include "framework_extras/gacha/IGachaRandom.h"

namespace framework_extras::gacha {

// A Mersenne twister seeded from the platform's random device.
class DefaultGachaRandom final : public IGachaRandom {
  public:
    DefaultGachaRandom();
    int32_t Next(int32_t n) override;

  private:
    std::mt19937 engine_;
};

}  // namespace framework_extras::gacha
