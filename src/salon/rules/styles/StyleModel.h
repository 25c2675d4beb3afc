#pragma once

#include <memory>
#include <vector>

#include "modules/bonus/Secondary/IBonusLevelProvider.h"
#include "salon/rules/styles/StyleEnums.h"
#include "salon/rules/styles/StyleStaticModel.h"

namespace salon::rules {

// A style's level (-1 while locked) over its game-data record.
class StyleModel : public modules::bonus::Secondary::IBonusLevelProvider {
  public:
    explicit StyleModel(std::shared_ptr<const StyleStaticModel> staticModel);

    [[nodiscard]] const StyleStaticModel& StaticModel() const { return *staticModel; }
    [[nodiscard]] int GetCurrentLevel() const override { return level_; }
    [[nodiscard]] int Level() const { return level_; }
    [[nodiscard]] int MaxLevel() const { return staticModel->maxLevel; }
    // Capped at maxLevel - 1.
    void SetLevel(int level);

    [[nodiscard]] float GetBaseMoney() const { return staticModel->baseMoney; }
    [[nodiscard]] float GetBaseReputation() const { return staticModel->baseReputation; }
    [[nodiscard]] float GetBaseTime() const { return staticModel->baseTime; }
    // With the current level's bonus; the base value while locked.
    [[nodiscard]] float GetTotalMoney() const;
    [[nodiscard]] float GetTotalReputation() const;
    [[nodiscard]] float GetTotalTime() const;

    std::shared_ptr<const StyleStaticModel> staticModel;
    eStyleType Type;
    eStyleCategory Category;

  private:
    // The bonus of the current level, 0 for a level outside 0..maxLevel - 1 or beyond the authored list.
    [[nodiscard]] float CurrentBonus(const std::vector<float>& bonuses, const char* key) const;

    int level_ = -1;
};

}  // namespace salon::rules
