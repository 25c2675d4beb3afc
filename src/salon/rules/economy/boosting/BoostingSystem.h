/*
 * Declares the boost system, its collaborators and the small service that moves the stamina bonus
 * to and from a save record. Energy, boost time and bonus live in the system as plain numbers; the
 * effect on the game goes out through the activation port. Tick has to be called regularly, since
 * it alone ends a boost and recovers energy.
 */
#pragma once

#include <functional>
#include <memory>

#include "modules/time/Primary/ITimeService.h"
#include "salon/rules/economy/boosting/BoostingPersistanceModel.h"
#include "salon/rules/economy/boosting/BoostingSettings.h"
#include "salon/rules/economy/boosting/IBoostingSystem.h"
#include "salon/rules/economy/boosting/Secondary/IBoostingActivationService.h"
#include "salon/rules/economy/boosting/Secondary/IBoostingBonusService.h"
#include "salon/rules/events/IGameplayEventsListener.h"

namespace salon::rules {

// Gaps are tolerated: without settings the tuning is all zeros, without an activation service no
// boost can start, and a missing clock reads as 0.
struct BoostingSystemPorts {
    // Engine seconds since start-up, the clock a tap boost runs on.
    using EngineTimeSource = std::function<float()>;

    std::shared_ptr<const BoostingSettings> settings;
    std::shared_ptr<Secondary::IBoostingActivationService> activation;
    std::shared_ptr<Secondary::IBoostingBonusService> bonusService;  // missing: no bonus
    std::shared_ptr<IGameplayEventsListener> gameplayEvents;         // may be missing
    std::shared_ptr<modules::time::Primary::ITimeService> timeService;
    EngineTimeSource engineTime;
};

class BoostingSystem : public IBoostingSystem {
  public:
    explicit BoostingSystem(BoostingSystemPorts ports);

    [[nodiscard]] float CurrentEnergy() const override { return currentEnergy_; }
    [[nodiscard]] float MaxEnergy() const override { return settings_.baseEnergy; }
    [[nodiscard]] bool CanBeActivated() const override;
    [[nodiscard]] bool IsActive() const override;
    [[nodiscard]] int BonusTotalDuration() const override { return bonusTotalDuration_; }
    // Derived from the clock on each call, so a bonus expires by itself without Tick.
    [[nodiscard]] bool BonusActivated() const override { return BonusRemainingTime() > 0; }
    [[nodiscard]] int BonusActivationTimestamp() const override { return bonusActivationTimestamp_; }
    [[nodiscard]] int BonusRemainingTime() const override;
    void Initialize() override;
    void Dispose() override {}
    void Tick(float delta) override;
    void Activate() override;
    void ActivateBonus(int totalDuration, int customActivationTimestamp) override;
    void ResetValues() override;

  private:
    [[nodiscard]] int Now() const;
    [[nodiscard]] float EngineNow() const;
    [[nodiscard]] float Bonus(eUpgradeResourceType resource) const;

    // Must stay declared before settings_, because members are initialised in declaration order
    // and settings_ is copied from this one.
    BoostingSystemPorts ports_;
    BoostingSettings settings_;
    float currentEnergy_ = 0;
    float firstActivationTime_ = 0;
    // Seconds bought since the boost began, not seconds left; Tick compares it with the time
    // passed since firstActivationTime_.
    float accumulatedDuration_ = 0;
    // Extra job progress per second, despite the name; fixed when a boost starts, so a Power
    // upgrade gained meanwhile counts from the next boost.
    float deltaJobBoostPerTick_ = 0;
    float movementSpeedBoost_ = 0;
    int bonusTotalDuration_ = 0;
    // Means little without bonusTotalDuration_: it keeps its old value after the bonus ends.
    int bonusActivationTimestamp_ = 0;
};

// Carries the stamina bonus into and out of the save document.
class BoostingPersistanceDataService {
  public:
    explicit BoostingPersistanceDataService(std::shared_ptr<IBoostingSystem> system)
        : system_(std::move(system)) {}

    // An expired bonus is written as zeros, so its old start time does not reach the save. Without
    // a system, Save also gives zeros and Load does nothing.
    [[nodiscard]] BoostingPersistanceModel Save() const;
    void Load(const BoostingPersistanceModel& record);

  private:
    std::shared_ptr<IBoostingSystem> system_;
};

}  // namespace salon::rules
