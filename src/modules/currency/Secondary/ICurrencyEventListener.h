#pragma once

#include <string>

namespace modules::currency::Secondary {

// Hears every gain and purchase: the change and the balance after it.
class ICurrencyEventListener {
  public:
    virtual ~ICurrencyEventListener() = default;
    virtual void OnAmountAdded(double delta, double total, const std::string& currencyType,
                               const std::string& tag) = 0;
    virtual void OnAmountSpent(double delta, double total, const std::string& currencyType,
                               const std::string& tag) = 0;
};

}  // namespace modules::currency::Secondary
