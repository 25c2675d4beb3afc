#pragma once

#include <memory>

#include "modules/bonus/BonusStaticModel.h"
#include "modules/bonus/Secondary/IBonusLevelProvider.h"

namespace modules::bonus {

// A live bonus: a definition and the provider of the level that applies.
class BonusModel {
  public:
    BonusModel(std::shared_ptr<const BonusStaticModel> bonusTemplate,
               std::shared_ptr<Secondary::IBonusLevelProvider> levelProvider);

    [[nodiscard]] const BonusStaticModel& Template() const { return *template_; }
    // Asked of the provider on every read; 0 without a provider.
    [[nodiscard]] int CurrentLevel() const;
    // The value at the current level: the level is held to 0 .. maxLevel, then the entry to the table;
    // -1 for an empty table.
    [[nodiscard]] float CurrentBonus() const;

  private:
    std::shared_ptr<const BonusStaticModel> template_;
    std::shared_ptr<Secondary::IBonusLevelProvider> levelProvider_;
};

}  // namespace modules::bonus
