/*
 * Turns a bonus definition and a changing level into the value that applies now.
 */
#include "modules/bonus/BonusModel.h"

#include <algorithm>
#include <utility>

namespace modules::bonus {

// A null definition becomes an empty one, so Template() has an object to refer to and
// CurrentBonus() gives -1.
BonusModel::BonusModel(std::shared_ptr<const BonusStaticModel> bonusTemplate,
                       std::shared_ptr<Secondary::IBonusLevelProvider> levelProvider)
    : template_(bonusTemplate ? std::move(bonusTemplate) : std::make_shared<const BonusStaticModel>()),
      levelProvider_(std::move(levelProvider)) {}

int BonusModel::CurrentLevel() const { return levelProvider_ ? levelProvider_->GetCurrentLevel() : 0; }

float BonusModel::CurrentBonus() const {
    const auto& table = template_->bonus;
    if (table.empty()) return -1.0f;
    // min before max: a negative maxLevel reads entry 0 rather than an inverted range.
    const int level = std::max(0, std::min(CurrentLevel(), template_->maxLevel));
    // With three entries, maxLevel 5 and level 4, this reads entry 2, the last.
    const auto index = std::min(static_cast<std::size_t>(level), table.size() - 1);
    return table[index];
}

}  // namespace modules::bonus
