#pragma once

#include "modules/managers/Secondary/IManagerMultipliersService.h"

namespace salon::rules {

// The managers' multipliers with the salon's reputation figures added.
class IVeskoManagerMultipliersService : public modules::managers::Secondary::IManagerMultipliersService {
  public:
    [[nodiscard]] virtual float GetMaxReputationMultiplier() const = 0;
    [[nodiscard]] virtual int GetMaxReputationPercent() const = 0;
    // What the client wallet multiplies each reputation gain by.
    [[nodiscard]] virtual float GetTotalReputationMultiplier() const = 0;
    [[nodiscard]] virtual int GetTotalReputationPercent() const = 0;
};

}  // namespace salon::rules
