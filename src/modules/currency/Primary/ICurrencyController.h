#pragma once

#include <string>

namespace modules::currency::Primary {

// One soft currency: every gain and purchase goes through it.
class ICurrencyController {
  public:
    virtual ~ICurrencyController() = default;
    [[nodiscard]] virtual const std::string& CurrencyType() const = 0;
    // Adds to the balance and to the accumulated and lifetime amounts; reported to the listener, the
    // statistics and analytics. Every operation taking an amount refuses a non-finite one with a log line.
    virtual void AddAmount(double amount, const std::string& itemType, const std::string& itemId,
                           const std::string& tag = "") = 0;
    [[nodiscard]] virtual bool CanAffordCurrencyPrice(double amount) const = 0;
    [[nodiscard]] virtual double GetAccumulatedAmount() const = 0;
    [[nodiscard]] virtual double GetLifeTimeAmount() const = 0;
    [[nodiscard]] virtual double GetAmount() const = 0;
    [[nodiscard]] virtual double GetAmountPending() const = 0;
    // Replaces the state with the saved record's (its currency type too); a non-finite saved amount
    // loads as 0 with a log line.
    virtual void Load() = 0;
    // Zeroes the balance, the pending and the accumulated amounts; the lifetime amount stays.
    virtual void ResetCurrency() = 0;
    virtual void Save() = 0;
    // The balance becomes `amount`, reported as an addition of it ("SET").
    virtual void SetAmount(double amount, const std::string& tag = "") = 0;
    virtual void SetAmountPending(double amount) = 0;
    // False, changing nothing, when the price is above the balance or below 0.
    virtual bool SpendAmount(double amount, const std::string& itemType, const std::string& itemId,
                             const std::string& tag = "") = 0;
};

}  // namespace modules::currency::Primary
