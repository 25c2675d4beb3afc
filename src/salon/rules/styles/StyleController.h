#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/styles/Secondary/INewStylesAvailableService.h"
#include "salon/rules/styles/StyleModel.h"
#include "salon/rules/styles/StyleSaveModel.h"

namespace salon::rules {

// A statistic that must reach a value before a level can be unlocked.
struct StyleRequisite {
    std::string requisiteName;
    int requisiteValue = 0;
};

// Unlocking and training one style. Queries taking a level read maxLevel - 1 for any level at or above
// maxLevel.
class StyleController {
  public:
    StyleController(std::shared_ptr<ICurrencyService> currencyService,
                    std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statistics,
                    std::shared_ptr<IGameplayEventsListener> gameplayEventsListener,
                    std::shared_ptr<Secondary::INewStylesAvailableService> newStylesAvailableService,
                    std::shared_ptr<StyleModel> model);

    [[nodiscard]] const std::string& ID() const { return model_->StaticModel().id; }
    [[nodiscard]] int Level() const { return model_->Level(); }
    [[nodiscard]] int MaxLevel() const { return model_->MaxLevel(); }
    [[nodiscard]] eStyleType Type() const { return model_->Type; }
    [[nodiscard]] eStyleCategory Category() const { return model_->Category; }
    [[nodiscard]] const std::shared_ptr<StyleModel>& Model() const { return model_; }
    [[nodiscard]] float GetBaseMoney() const { return model_->GetBaseMoney(); }
    [[nodiscard]] float GetBaseReputation() const { return model_->GetBaseReputation(); }
    [[nodiscard]] const std::vector<StyleRequisite>& LevelRequisites() const { return levelRequisites_; }

    [[nodiscard]] bool IsStyleAvailableAndUnchecked() const;
    [[nodiscard]] bool IsUnlocked() const { return Level() >= 0; }
    [[nodiscard]] bool IsMaxLevelReached() const { return Level() >= MaxLevel() - 1; }

    // Percentages for the screens.
    [[nodiscard]] float GetMoneyBonus(int level) const;
    [[nodiscard]] float GetReputationBonus(int level) const;
    [[nodiscard]] float GetSpeedBonus(int level) const;
    [[nodiscard]] int UnlockReputationPoints(int level) const;
    // The requisite at position `level` of the compacted list (conditions of leading levels only keep
    // position and level equal); met when the list has no such position.
    [[nodiscard]] bool AreRequisitesMet(int level) const;
    [[nodiscard]] bool CanLevelBeUnlocked(int level) const;
    // The authored price rounded to the nearest integer, halves to even.
    [[nodiscard]] float FormationCost(int level) const;
    [[nodiscard]] bool CanPayFormation(int level) const;

    void LevelUp();
    void SetLevelRequisites();
    void Initialize() { SetLevelRequisites(); }
    void Dispose() { levelRequisites_.clear(); }
    [[nodiscard]] StyleSaveModel Save() const;
    void Load(const StyleSaveModel& saveModel);

  private:
    [[nodiscard]] int Capped(int level) const { return level >= MaxLevel() ? MaxLevel() - 1 : level; }
    // The entry of the level (capped), or `T{}` with a log line when the game data lacks it.
    template <class T>
    [[nodiscard]] T At(const std::vector<T>& values, int level, const char* key) const;

    std::shared_ptr<ICurrencyService> currencyService_;
    std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statistics_;
    std::shared_ptr<IGameplayEventsListener> gameplayEventsListener_;
    std::shared_ptr<Secondary::INewStylesAvailableService> newStylesAvailableService_;
    std::shared_ptr<StyleModel> model_;
    std::vector<StyleRequisite> levelRequisites_;
};

}  // namespace salon::rules
