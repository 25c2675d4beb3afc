#pragma once

#include <string>

namespace salon::rules {

// Which products the game lets the shop offer now.
class IShopItemAvailabilityService {
  public:
    virtual ~IShopItemAvailabilityService() = default;
    [[nodiscard]] virtual bool ArePacksAvailables() const = 0;
    [[nodiscard]] virtual bool IsAvailable(const std::string& staticId) const = 0;
};

}  // namespace salon::rules
