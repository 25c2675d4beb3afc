#pragma once

#include "modules/city/Secondary/ICityProgressService.h"

namespace salon::game::city {

// The salon has one city and no city unlocking.
class CityProgressService final : public modules::city::Secondary::ICityProgressService {
  public:
    [[nodiscard]] bool IsCityUnlocked(int) const override { return true; }
    [[nodiscard]] bool CanUnlockCity(int) const override { return false; }
};

}  // namespace salon::game::city
