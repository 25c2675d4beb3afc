#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/zones/upgrades/Secondary/IUpgradeEventsListener.h"
#include "salon/rules/zones/upgrades/Secondary/IUpgradeRequisitesService.h"
#include "salon/rules/zones/upgrades/UpgradeModel.h"
#include "salon/rules/zones/upgrades/UpgradePersistentModel.h"
#include "salon/rules/zones/upgrades/UpgradePrerequisites.h"

namespace salon::rules {

class UpgradeableZoneController;

// One upgrade of an upgradeable zone, bought a level at a time with money.
class UpgradeController {
  public:
    // The zone owns its upgrades; they refer to it weakly. The listener is the zone's upgrades
    // sub-controller, which owns this upgrade.
    UpgradeController(std::weak_ptr<UpgradeableZoneController> parentZone,
                      std::shared_ptr<UpgradeModel> model, Secondary::IUpgradeEventsListener* eventsListener,
                      std::shared_ptr<ICurrencyService> currencyService,
                      std::shared_ptr<Secondary::IUpgradeRequisitesService> upgradeRequisitesService);

    [[nodiscard]] const std::string& ID() const { return model_->staticModel->id; }
    [[nodiscard]] int Level() const { return model_->level; }
    [[nodiscard]] int MaxLevel() const { return model_->staticModel->maxLevel; }
    [[nodiscard]] bool IsAtMaxLevel() const { return Level() >= MaxLevel(); }
    [[nodiscard]] eUpgradeSystemType UpgradeType() const { return model_->UpgradeSystemType(); }
    [[nodiscard]] const std::shared_ptr<UpgradeModel>& Model() const { return model_; }
    [[nodiscard]] const UpgradeStaticModel& StaticModel() const { return *model_->staticModel; }
    [[nodiscard]] const std::map<int, PrerequisitesSetup>& PrerequisitesByLevel() const {
        return prerequisitesByLevel_;
    }
    [[nodiscard]] std::shared_ptr<UpgradeableZoneController> ParentZone() const { return parentZone_.lock(); }

    // 0 at the maximum level.
    [[nodiscard]] std::int64_t GetUpgradeCost() const;
    // A price past the int range is never affordable (with a line).
    [[nodiscard]] bool CanLevelUp() const;
    [[nodiscard]] bool IsUnlocked() const { return MeetRequirements(0); }
    [[nodiscard]] bool MeetRequirements(int level) const;
    // One level up to the maximum; the listener hears it even at the maximum.
    void LevelUp();
    [[nodiscard]] float GetBonusValue() const { return model_->GetTotalUpgradePercentage(model_->level); }
    [[nodiscard]] int GetThresholdLevel() const {
        return model_->GetCurrentThresholdIndex(model_->level).index;
    }
    [[nodiscard]] int NextThresholdLevel() const;
    [[nodiscard]] float NextThresholdBonus() const;
    [[nodiscard]] float GetThresholdExperience() const {
        return model_->GetThresholdExperience(IsAtMaxLevel());
    }
    [[nodiscard]] UpgradePersistentModel Save() const { return {ID(), Level()}; }
    // Takes the level of a record with this id (unclamped); a change is reported.
    void Load(const UpgradePersistentModel& record);

    // The pattern of one prerequisites group; UpgradePrerequisites reads it in one pass, without a
    // regular-expression engine.
    static constexpr const char* REQUISITES_REGEX = "(\\[(?:\\[??[^\\[]*?\\]))";

  private:
    std::shared_ptr<UpgradeModel> model_;
    std::weak_ptr<UpgradeableZoneController> parentZone_;
    Secondary::IUpgradeEventsListener* eventsListener_;
    std::map<int, PrerequisitesSetup> prerequisitesByLevel_;
    std::shared_ptr<ICurrencyService> currencyService_;
    std::shared_ptr<Secondary::IUpgradeRequisitesService> upgradeRequisitesService_;
};

}  // namespace salon::rules
