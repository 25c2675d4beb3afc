#pragma once

namespace modules::managers::Secondary {

// What the hired managers ("Total") and all managers of those kinds ("Max") give the economy: the
// profits multiplier, its percentage and the extra offline hours.
class IManagerMultipliersService {
  public:
    virtual ~IManagerMultipliersService() = default;
    [[nodiscard]] virtual float GetTotalProfitsMultiplier() const = 0;
    [[nodiscard]] virtual int GetTotalProfitsPercent() const = 0;
    [[nodiscard]] virtual int GetTotalExtraOfflineTime() const = 0;
    [[nodiscard]] virtual float GetMaxProfitsMultiplier() const = 0;
    [[nodiscard]] virtual int GetMaxProfitsPercent() const = 0;
    [[nodiscard]] virtual int GetMaxExtraOfflineTime() const = 0;
};

}  // namespace modules::managers::Secondary
