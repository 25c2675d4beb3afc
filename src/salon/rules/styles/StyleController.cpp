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
    : _currencyService(std::move(currencyService)),
      _statistics(std::move(statistics)),
      _gameplayEventsListener(std::move(gameplayEventsListener)),
      _newStylesAvailableService(std::move(newStylesAvailableService)),
      _model(std::move(model)) {
    if (_model->StaticModel().isUnlocked) _model->SetLevel(0);
}

template <class T>
T StyleController::At(const std::vector<T>& values, int level, const char* key) const {
    const int capped = Capped(level);
    if (capped < 0 || capped >= static_cast<int>(values.size())) {
        platform::Log::Warning("Style " + ID() + " has no " + key + " for level " + std::to_string(capped));
        return T{};
    }
    return values[static_cast<std::size_t>(capped)];
}

bool StyleController::IsStyleAvailableAndUnchecked() const {
    return _newStylesAvailableService && _newStylesAvailableService->IsNewStyleAvailableAndUnchecked(*this);
}

float StyleController::GetMoneyBonus(int level) const {
    return At(_model->StaticModel().moneyBonus, level, "money_bonus") * 100.0f;
}

float StyleController::GetReputationBonus(int level) const {
    return At(_model->StaticModel().reputationBonus, level, "reputation_bonus") * 100.0f;
}

float StyleController::GetSpeedBonus(int level) const {
    return At(_model->StaticModel().speedBonus, level, "speed_bonus") * 100.0f;
}

int StyleController::UnlockReputationPoints(int level) const {
    return At(_model->StaticModel().neededReputation, level, "needed_reputation");
}

bool StyleController::AreRequisitesMet(int level) const {
    const int position = Capped(level);
    if (position < 0 || position >= static_cast<int>(_levelRequisites.size())) return true;
    const StyleRequisite& requisite = _levelRequisites[static_cast<std::size_t>(position)];
    return _statistics && _statistics->GetInt(requisite.requisiteName) >= requisite.requisiteValue;
}

bool StyleController::CanLevelBeUnlocked(int level) const {
    return _currencyService && _currencyService->CanAffordReputationPrice(UnlockReputationPoints(level)) &&
           AreRequisitesMet(level);
}

float StyleController::FormationCost(int level) const {
    // nearbyint under the default rounding mode rounds halves to even.
    const double cost = At(_model->StaticModel().formationCost, level, "formation_cost");
    return static_cast<float>(std::nearbyint(cost));
}

bool StyleController::CanPayFormation(int level) const {
    return _currencyService && _currencyService->CanAffordMoneyPrice(FormationCost(level));
}

void StyleController::LevelUp() {
    _model->SetLevel(Level() + 1);
    if (_gameplayEventsListener) _gameplayEventsListener->OnStyleLevelUp(Level());
}

void StyleController::SetLevelRequisites() {
    const StyleStaticModel& data = _model->StaticModel();
    _levelRequisites.clear();
    for (int i = 0; i < data.maxLevel && i < static_cast<int>(data.unlockingConditions.size()); ++i) {
        const std::string& name = data.unlockingConditions[static_cast<std::size_t>(i)];
        if (name.empty()) continue;
        if (i >= static_cast<int>(data.unlockingConditionsValues.size())) {
            platform::Log::Warning("Style " + ID() + " has no unlocking_conditions_values for level " +
                                   std::to_string(i));
            _levelRequisites.push_back({name, 0});
            continue;
        }
        _levelRequisites.push_back({name, data.unlockingConditionsValues[static_cast<std::size_t>(i)]});
    }
}

StyleSaveModel StyleController::Save() const { return {Level(), static_cast<int>(Type())}; }

void StyleController::Load(const StyleSaveModel& saveModel) { _model->SetLevel(saveModel.level); }

}  // namespace salon::rules
