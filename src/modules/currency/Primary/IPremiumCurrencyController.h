#pragma once

#include <string>

namespace modules::currency::Primary {

// The premium currency, kept on the server: the balance is the account record's "gems" resource and
// every spend is a server call.
class IPremiumCurrencyController {
  public:
    virtual ~IPremiumCurrencyController() = default;
    [[nodiscard]] virtual const std::string& CurrencyType() const = 0;
    // A local check against the last balance the server reported; the server decides.
    [[nodiscard]] virtual bool CanAffordPremiumPrice(int amount) const = 0;
    [[nodiscard]] virtual int GetPremiumAmount() const = 0;
    // Sends the spend and returns at once; the listener hears the answer.
    virtual void SpendPremiumCurrency(int amount) = 0;
};

}  // namespace modules::currency::Primary
