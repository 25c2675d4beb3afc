/*
 * Runs two timers: a tap boost on engine seconds and a stamina bonus on the time service's clock.
 * Activate buys boost time and starts the boost, Tick feeds extra job progress, ends the boost
 * when its time is used up and recovers energy. The activation service holds the on or off state,
 * so IsActive asks it instead of keeping a flag here. The data service at the end stores and
 * restores the bonus alone.
 */
#include "salon/rules/economy/boosting/BoostingSystem.h"

#include <algorithm>
#include <utility>

namespace salon::rules {

BoostingSystem::BoostingSystem(BoostingSystemPorts ports)
    : ports_(std::move(ports)), settings_(ports_.settings ? *ports_.settings : BoostingSettings{}) {}

int BoostingSystem::Now() const { return ports_.timeService ? ports_.timeService->RealTime() : 0; }

float BoostingSystem::EngineNow() const { return ports_.engineTime ? ports_.engineTime() : 0.0f; }

float BoostingSystem::Bonus(eUpgradeResourceType resource) const {
    return ports_.bonusService ? ports_.bonusService->GetBoostingBonus(resource) : 0.0f;
}

bool BoostingSystem::CanBeActivated() const {
    // The energy test applies during a stamina bonus too, although the tap then costs nothing.
    return ports_.activation && ports_.activation->WillAffectSomething() &&
           currentEnergy_ >= settings_.energyPerTap;
}

bool BoostingSystem::IsActive() const { return ports_.activation && ports_.activation->IsActivated(); }

int BoostingSystem::BonusRemainingTime() const {
    // Started at 1000 with a duration of 300, the bonus has 200 left at 1100. After the end the
    // result goes negative, which counts as not running.
    return bonusTotalDuration_ + bonusActivationTimestamp_ - Now();
}

void BoostingSystem::Initialize() {
    accumulatedDuration_ = 0;
    bonusTotalDuration_ = 0;
    currentEnergy_ = settings_.baseEnergy;
}

void BoostingSystem::ResetValues() {
    // With no bought time left, a boost still running ends on the next Tick. The stamina bonus is
    // untouched, unlike in Initialize.
    accumulatedDuration_ = 0;
    currentEnergy_ = settings_.baseEnergy;
}

void BoostingSystem::Activate() {
    // Added before the early return below, so taps during a boost count. Three taps of 2 seconds
    // end the boost 6 seconds after the first one.
    accumulatedDuration_ += settings_.boostDurationPerTap;
    if (BonusRemainingTime() <= 0) currentEnergy_ -= settings_.energyPerTap;
    // A tap during a boost only lengthens it.
    if (IsActive() || !ports_.activation) return;
    firstActivationTime_ = EngineNow();
    const float power = 1.0f + Bonus(eUpgradeResourceType::Power);
    movementSpeedBoost_ = power * settings_.movementSpeedBonus;
    const float jobBoost = power * settings_.jobSpeedBonus;
    // Spreads one tap's job bonus over its duration: 0.5 over 2 seconds is 0.25 per second, which
    // Tick scales by the frame time. A longer boost keeps this rate.
    deltaJobBoostPerTick_ =
        settings_.boostDurationPerTap > 0 ? jobBoost / settings_.boostDurationPerTap : 0.0f;
    ports_.activation->Activate(movementSpeedBoost_);
    if (ports_.gameplayEvents) ports_.gameplayEvents->OnStaminaActivated();
}

void BoostingSystem::Tick(float delta) {
    if (IsActive()) {
        ports_.activation->BoostSystems(deltaJobBoostPerTick_ * delta);
        if (accumulatedDuration_ <= EngineNow() - firstActivationTime_) {
            accumulatedDuration_ = 0;
            ports_.activation->Deactivate();
        }
    }
    if (currentEnergy_ < settings_.baseEnergy) {
        const float recovery =
            (1.0f + Bonus(eUpgradeResourceType::Time)) * settings_.energyRecoveryPerSecond * delta;
        currentEnergy_ = std::clamp(currentEnergy_ + recovery, 0.0f, settings_.baseEnergy);
    }
}

void BoostingSystem::ActivateBonus(int totalDuration, int customActivationTimestamp) {
    if (customActivationTimestamp != 0) {
        bonusActivationTimestamp_ = customActivationTimestamp;
    } else if (!BonusActivated()) {
        bonusActivationTimestamp_ = Now();
    }
    bonusTotalDuration_ = totalDuration;
}

BoostingPersistanceModel BoostingPersistanceDataService::Save() const {
    BoostingPersistanceModel record;
    if (system_ && system_->BonusActivated()) {
        record.lastActivationTimestamp = system_->BonusActivationTimestamp();
        record.totalDuration = system_->BonusTotalDuration();
    }
    return record;
}

void BoostingPersistanceDataService::Load(const BoostingPersistanceModel& record) {
    // A record of zeros stamps the current time with no duration when no bonus runs, so nothing
    // remains and no bonus starts.
    if (system_) system_->ActivateBonus(record.totalDuration, record.lastActivationTimestamp);
}

}  // namespace salon::rules
