#pragma once

namespace salon::rules::Secondary {

// The game's side of a boost: which people and jobs go faster, and how.
class IBoostingActivationService {
  public:
    virtual ~IBoostingActivationService() = default;
    [[nodiscard]] virtual bool IsActivated() const = 0;
    // Someone or something a boost would speed up.
    [[nodiscard]] virtual bool WillAffectSomething() const = 0;
    virtual void Activate(float totalAmount) = 0;
    // Advances the running jobs by this extra amount for the frame.
    virtual void BoostSystems(float delta) = 0;
    virtual void Deactivate() = 0;
};

}  // namespace salon::rules::Secondary
