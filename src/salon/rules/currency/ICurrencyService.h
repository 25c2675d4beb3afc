#pragma once

#include <string>

#include "salon/rules/currency/eCurrencyConcept.h"

namespace salon::rules {

// The salon's one front for money, reputation and gems. Every change carries the caller's item type and
// the concept's tag.
class ICurrencyService {
  public:
    virtual ~ICurrencyService() = default;
    [[nodiscard]] virtual double MoneyAmount() const = 0;
    [[nodiscard]] virtual int GemsAmount() const = 0;
    // The balance truncated toward zero.
    [[nodiscard]] virtual int ReputationAmount() const = 0;
    // The last reputation gain hit the cap.
    [[nodiscard]] virtual bool MaxReputationReached() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void AddMoney(double amount, const std::string& itemType, eCurrencyConcept currencyConcept) = 0;
    // Callers test CanAffordMoneyPrice first; a refused spend changes nothing.
    virtual void SpendMoney(double amount, const std::string& itemType, eCurrencyConcept currencyConcept) = 0;
    [[nodiscard]] virtual bool CanAffordMoneyPrice(double price) const = 0;
    virtual void SpendGems(int amount) = 0;
    [[nodiscard]] virtual bool CanAffordGemsPrice(int price) const = 0;
    // Capped at what the next unplayed main chapter needs; dropped when every main chapter is played.
    virtual void AddReputation(int amount, const std::string& itemType, eCurrencyConcept currencyConcept) = 0;
    [[nodiscard]] virtual bool CanAffordReputationPrice(int price) const = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;
};

}  // namespace salon::rules
