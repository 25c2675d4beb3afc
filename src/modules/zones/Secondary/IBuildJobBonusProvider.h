#pragma once

namespace modules::zones::Secondary {

// Multiplies a build job's speed factor.
class IBuildJobBonusProvider {
  public:
    virtual ~IBuildJobBonusProvider() = default;
    [[nodiscard]] virtual float Bonus() const = 0;
};

}  // namespace modules::zones::Secondary
