/*
 * Works out what each level of a style gives, costs and requires, and raises the level. Figures
 * come from per-level lists in the static record, read through one capped and range-checked
 * lookup. CanLevelBeUnlocked and CanPayFormation only answer; LevelUp tests neither, so its caller
 * has to ask first. Requisites come from a separate list that SetLevelRequisites fills, and until
 * it has run no requisite holds a level back.
 */
#include "salon/rules/styles/StyleController.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"

namespace salon::rules {

StyleController::StyleController(
    std::shared_ptr<ICurrencyService> currencyService,
    std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statistics,
    std::shared_ptr<IGameplayEventsListener> gameplayEventsListener,
    std::shared_ptr<Secondary::INewStylesAvailableService> newStylesAvailableService,
    std::shared_ptr<StyleModel> model)
    : currencyService_(std::move(currencyService)),
      statistics_(std::move(statistics)),
      gameplayEventsListener_(std::move(gameplayEventsListener)),
      newStylesAvailableService_(std::move(newStylesAvailableService)),
      model_(std::move(model)) {
    // A style unlocked from the start begins at level 0, the first position of the per-level
    // lists. A later Load replaces this with the saved level.
    if (model_->StaticModel().isUnlocked) model_->SetLevel(0);
}

template <class T>
T StyleController::At(const std::vector<T>& values, int level, const char* key) const {
    const int capped = Capped(level);
    // The lower bound is tested before the cast, since -1 as size_t would become a huge index.
    // With three values, positions 0 to 2 are read; any other logs a warning naming the key and
    // gives T{}, which is 0 for numbers.
    if (capped < 0 || capped >= static_cast<int>(values.size())) {
        platform::Log::Warning("Style " + ID() + " has no " + key + " for level " + std::to_string(capped));
        return T{};
    }
    return values[static_cast<std::size_t>(capped)];
}

bool StyleController::IsStyleAvailableAndUnchecked() const {
    return newStylesAvailableService_ && newStylesAvailableService_->IsNewStyleAvailableAndUnchecked(*this);
}

float StyleController::GetMoneyBonus(int level) const {
    // The record holds a fraction and callers get a percentage: 0.25 becomes 25. The reputation
    // and speed bonuses are scaled the same way.
    return At(model_->StaticModel().moneyBonus, level, "money_bonus") * 100.0f;
}

float StyleController::GetReputationBonus(int level) const {
    return At(model_->StaticModel().reputationBonus, level, "reputation_bonus") * 100.0f;
}

float StyleController::GetSpeedBonus(int level) const {
    return At(model_->StaticModel().speedBonus, level, "speed_bonus") * 100.0f;
}

int StyleController::UnlockReputationPoints(int level) const {
    return At(model_->StaticModel().neededReputation, level, "needed_reputation");
}

bool StyleController::AreRequisitesMet(int level) const {
    const int position = Capped(level);
    // A position without a requisite counts as met, so such a level depends on reputation alone.
    if (position < 0 || position >= static_cast<int>(levelRequisites_.size())) return true;
    const StyleRequisite& requisite = levelRequisites_[static_cast<std::size_t>(position)];
    // Reaching the value is enough: for a requisite of 10, a statistic of 9 fails and 10 passes.
    // Without the statistics system a requisite cannot be met.
    return statistics_ && statistics_->GetInt(requisite.requisiteName) >= requisite.requisiteValue;
}

bool StyleController::CanLevelBeUnlocked(int level) const {
    return currencyService_ && currencyService_->CanAffordReputationPrice(UnlockReputationPoints(level)) &&
           AreRequisitesMet(level);
}

float StyleController::FormationCost(int level) const {
    // nearbyint under the default rounding mode rounds halves to even.
    const double cost = At(model_->StaticModel().formationCost, level, "formation_cost");
    // A cost of 12.5 becomes 12 and 13.5 becomes 14, where std::round would give 13 and 14.
    // CanPayFormation tests this same rounded figure, so the price shown and the price tested
    // agree.
    return static_cast<float>(std::nearbyint(cost));
}

bool StyleController::CanPayFormation(int level) const {
    return currencyService_ && currencyService_->CanAffordMoneyPrice(FormationCost(level));
}

void StyleController::LevelUp() {
    // The model changes first and Level() is read again, so the listener receives the level now
    // held. No money is taken here.
    model_->SetLevel(Level() + 1);
    if (gameplayEventsListener_) gameplayEventsListener_->OnStyleLevelUp(Level());
}

void StyleController::SetLevelRequisites() {
    const StyleStaticModel& data = model_->StaticModel();
    // Emptied first so that a second call replaces the requisites and does not append them again.
    levelRequisites_.clear();
    // Both limits apply: with maxLevel 3 and five conditions only the first three are read, and
    // with two conditions only two.
    for (int i = 0; i < data.maxLevel && i < static_cast<int>(data.unlockingConditions.size()); ++i) {
        const std::string& name = data.unlockingConditions[static_cast<std::size_t>(i)];
        if (name.empty()) continue;
        if (i >= static_cast<int>(data.unlockingConditionsValues.size())) {
            platform::Log::Warning("Style " + ID() + " has no unlocking_conditions_values for level " +
                                   std::to_string(i));
            levelRequisites_.push_back({name, 0});
            continue;
        }
        levelRequisites_.push_back({name, data.unlockingConditionsValues[static_cast<std::size_t>(i)]});
    }
}

StyleSaveModel StyleController::Save() const { return {Level(), static_cast<int>(Type())}; }

// The saved level is set directly, with no test of reputation or requisites and no level-up event,
// so loading does not look like progress to the listener.
void StyleController::Load(const StyleSaveModel& saveModel) { model_->SetLevel(saveModel.level); }

}  // namespace salon::rules
