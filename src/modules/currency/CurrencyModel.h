#pragma once

#include <string>

namespace modules::currency {

// One soft currency at run time.
struct CurrencyModel {
    std::string currencyType;      // statistics suffix, analytics resource type, listener argument
    double amount = 0;             // current balance
    double amountPending = 0;      // held aside by the game
    double accumulatedAmount = 0;  // added since the last reset
    double lifetimeAmount = 0;     // added ever; never reset

    virtual ~CurrencyModel() = default;
};

}  // namespace modules::currency
