#pragma once

#include <string>

namespace modules::currency::Secondary {

// The server's answer to a gems spend; total is the account's balance when the answer arrived.
class IPremiumCurrencyEventsListener {
  public:
    virtual ~IPremiumCurrencyEventsListener() = default;
    virtual void OnGemsSpent(int delta, int total, const std::string& currencyType) = 0;
    virtual void OnGemsSpentError(int total, const std::string& currencyType) = 0;
};

}  // namespace modules::currency::Secondary
