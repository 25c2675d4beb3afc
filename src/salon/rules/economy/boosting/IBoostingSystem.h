#pragma once

namespace salon::rules {

// Taps spend energy for boost time on the engine clock; the stamina bonus, on server time, makes taps free.
class IBoostingSystem {
  public:
    virtual ~IBoostingSystem() = default;
    [[nodiscard]] virtual float CurrentEnergy() const = 0;
    [[nodiscard]] virtual float MaxEnergy() const = 0;
    [[nodiscard]] virtual bool CanBeActivated() const = 0;
    [[nodiscard]] virtual bool IsActive() const = 0;
    [[nodiscard]] virtual int BonusTotalDuration() const = 0;
    [[nodiscard]] virtual bool BonusActivated() const = 0;
    [[nodiscard]] virtual int BonusActivationTimestamp() const = 0;
    [[nodiscard]] virtual int BonusRemainingTime() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float delta) = 0;
    // One tap; the energy button asks CanBeActivated first.
    virtual void Activate() = 0;
    // A custom timestamp of 0 stamps now unless a bonus runs; the duration is replaced, not added.
    virtual void ActivateBonus(int totalDuration, int customActivationTimestamp) = 0;
    // A new game day: energy full, no boost time bought.
    virtual void ResetValues() = 0;
};

}  // namespace salon::rules
