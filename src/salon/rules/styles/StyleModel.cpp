/*
 * Caps the level and turns it into money, reputation and time by applying the bonus listed for
 * that level to the base values.
 */
#include "salon/rules/styles/StyleModel.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {

// Type and Category read this->staticModel because the parameter of the same name is already moved
// from; the member must stay declared before them.
StyleModel::StyleModel(std::shared_ptr<const StyleStaticModel> staticModel)
    : staticModel(std::move(staticModel)),
      Type(StringExtensions::ToEnumType<eStyleType>(this->staticModel->type)),
      Category(StringExtensions::ToEnumType<eStyleCategory>(this->staticModel->categoryType)) {}

// Only the top is limited: with maxLevel 3, 5 becomes 2, while -1 stays -1 and means locked.
void StyleModel::SetLevel(int level) { level_ = std::min(level, MaxLevel() - 1); }

float StyleModel::CurrentBonus(const std::vector<float>& bonuses, const char* key) const {
    if (level_ < 0 || level_ >= MaxLevel()) return 0.0f;
    if (level_ >= static_cast<int>(bonuses.size())) {
        platform::Log::Warning("Style " + staticModel->id + " has no " + key + " for level " +
                               std::to_string(level_));
        return 0.0f;
    }
    return bonuses[static_cast<std::size_t>(level_)];
}

float StyleModel::GetTotalMoney() const {
    return (CurrentBonus(staticModel->moneyBonus, "money_bonus") + 1.0f) * GetBaseMoney();
}

float StyleModel::GetTotalReputation() const {
    return (CurrentBonus(staticModel->reputationBonus, "reputation_bonus") + 1.0f) * GetBaseReputation();
}

// A base of 40 with a bonus of 0.25 gives 40 - 10 = 30.
float StyleModel::GetTotalTime() const {
    return GetBaseTime() - GetBaseTime() * CurrentBonus(staticModel->speedBonus, "speed_bonus");
}

}  // namespace salon::rules
