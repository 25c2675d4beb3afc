#pragma once

#include <string>

namespace data::account {

// What a quantity of a resource costs in the premium currency, by the resource warehouse's conversion.
class IPremiumPriceSource {
  public:
    virtual ~IPremiumPriceSource() = default;
    [[nodiscard]] virtual int GetPremiumForResource(const std::string& resourceName, int amount) const = 0;
};

}  // namespace data::account
