#pragma once

#include "modules/bonus/Secondary/IBonusLevelProvider.h"

namespace devtools::cheats {

// A bonus level a developer raises by hand; starts at 1.
class HackLevelProvider final : public modules::bonus::Secondary::IBonusLevelProvider {
  public:
    int GetCurrentLevel() const override { return currentLevel_; }
    void LevelUp() { ++currentLevel_; }

  private:
    int currentLevel_ = 1;
};

// Fixed levels for the four employee slots.
template <int Level>
class FixedLevelProvider final : public modules::bonus::Secondary::IBonusLevelProvider {
  public:
    int GetCurrentLevel() const override { return Level; }
};

using EmployeeSlot0LevelProvider = FixedLevelProvider<2>;
using EmployeeSlot1LevelProvider = FixedLevelProvider<5>;
using EmployeeSlot2LevelProvider = FixedLevelProvider<8>;
using EmployeeSlot3LevelProvider = FixedLevelProvider<35>;

}  // namespace devtools::cheats
