#pragma once

#include <string>

namespace modules::currency::Secondary {

class IPremiumCurrencyStatistic {
  public:
    virtual ~IPremiumCurrencyStatistic() = default;
    virtual void SetCurrentPremiumCurrency(double amount, const std::string& currencyType) = 0;
    // Only a new maximum is written.
    virtual void SetMaxSpentPremiumCurrency(double amount, const std::string& currencyType) = 0;
};

}  // namespace modules::currency::Secondary
