/*
 * Holds the values of one currency in the form that is saved. SetFromModel fills it from the
 * run-time model, and Describe shows the same five values to a visitor by name.
 */
#pragma once

#include <string>

#include "modules/currency/CurrencyModel.h"

namespace modules::currency {

struct CurrencySaveModel {
    std::string currencyType;
    double amount = 0;
    double amountPending = 0;
    double accumulatedAmount = 0;
    double lifetimeAmount = 0;

    virtual ~CurrencySaveModel() = default;

    void SetFromModel(const CurrencyModel& model) {
        currencyType = model.currencyType;
        amount = model.amount;
        amountPending = model.amountPending;
        accumulatedAmount = model.accumulatedAmount;
        lifetimeAmount = model.lifetimeAmount;
    }

    // Fields are passed as non-const members, so one visitor type can read them and another can
    // fill them. The strings are separate from the member names: renaming a member leaves the name
    // the visitor gets unchanged.
    template <class V>
    void Describe(V& v) {
        v("currencyType", currencyType);
        v("amount", amount);
        v("amountPending", amountPending);
        v("accumulatedAmount", accumulatedAmount);
        v("lifetimeAmount", lifetimeAmount);
    }
};

}  // namespace modules::currency
