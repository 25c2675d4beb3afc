#include "salon/rules/economy/boosting/BoostingSystem.h"

#include <algorithm>
#include <utility>

namespace salon::rules {

BoostingSystem::BoostingSystem(BoostingSystemPorts ports)
    : _ports(std::move(ports)), _settings(_ports.settings ? *_ports.settings : BoostingSettings{}) {}

int BoostingSystem::Now() const { return _ports.timeService ? _ports.timeService->RealTime() : 0; }

float BoostingSystem::EngineNow() const { return _ports.engineTime ? _ports.engineTime() : 0.0f; }

float BoostingSystem::Bonus(eUpgradeResourceType resource) const {
    return _ports.bonusService ? _ports.bonusService->GetBoostingBonus(resource) : 0.0f;
}

bool BoostingSystem::CanBeActivated() const {
    return _ports.activation && _ports.activation->WillAffectSomething() &&
           _currentEnergy >= _settings.energyPerTap;
}

bool BoostingSystem::IsActive() const { return _ports.activation && _ports.activation->IsActivated(); }

int BoostingSystem::BonusRemainingTime() const {
    return _bonusTotalDuration + _bonusActivationTimestamp - Now();
}

void BoostingSystem::Initialize() {
    _accumulatedDuration = 0;
    _bonusTotalDuration = 0;
    _currentEnergy = _settings.baseEnergy;
}

void BoostingSystem::ResetValues() {
    _accumulatedDuration = 0;
    _currentEnergy = _settings.baseEnergy;
}

void BoostingSystem::Activate() {
    _accumulatedDuration += _settings.boostDurationPerTap;
    if (BonusRemainingTime() <= 0) _currentEnergy -= _settings.energyPerTap;
    // A tap during a boost only lengthens it.
    if (IsActive() || !_ports.activation) return;
    _firstActivationTime = EngineNow();
    const float power = 1.0f + Bonus(eUpgradeResourceType::Power);
    _movementSpeedBoost = power * _settings.movementSpeedBonus;
    const float jobBoost = power * _settings.jobSpeedBonus;
    _deltaJobBoostPerTick =
        _settings.boostDurationPerTap > 0 ? jobBoost / _settings.boostDurationPerTap : 0.0f;
    _ports.activation->Activate(_movementSpeedBoost);
    if (_ports.gameplayEvents) _ports.gameplayEvents->OnStaminaActivated();
}

void BoostingSystem::Tick(float delta) {
    if (IsActive()) {
        _ports.activation->BoostSystems(_deltaJobBoostPerTick * delta);
        if (_accumulatedDuration <= EngineNow() - _firstActivationTime) {
            _accumulatedDuration = 0;
            _ports.activation->Deactivate();
        }
    }
    if (_currentEnergy < _settings.baseEnergy) {
        const float recovery =
            (1.0f + Bonus(eUpgradeResourceType::Time)) * _settings.energyRecoveryPerSecond * delta;
        _currentEnergy = std::clamp(_currentEnergy + recovery, 0.0f, _settings.baseEnergy);
    }
}

void BoostingSystem::ActivateBonus(int totalDuration, int customActivationTimestamp) {
    if (customActivationTimestamp != 0) {
        _bonusActivationTimestamp = customActivationTimestamp;
    } else if (!BonusActivated()) {
        _bonusActivationTimestamp = Now();
    }
    _bonusTotalDuration = totalDuration;
}

BoostingPersistanceModel BoostingPersistanceDataService::Save() const {
    BoostingPersistanceModel record;
    if (_system && _system->BonusActivated()) {
        record.lastActivationTimestamp = _system->BonusActivationTimestamp();
        record.totalDuration = _system->BonusTotalDuration();
    }
    return record;
}

void BoostingPersistanceDataService::Load(const BoostingPersistanceModel& record) {
    if (_system) _system->ActivateBonus(record.totalDuration, record.lastActivationTimestamp);
}

}  // namespace salon::rules
