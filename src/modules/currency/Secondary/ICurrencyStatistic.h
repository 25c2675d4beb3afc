/*
 * Defines where a soft currency's figures are reported: the current balance, the highest one and
 * the running sum of additions, each per currency type.
 */
#pragma once

#include <string>

namespace modules::currency::Secondary {

class ICurrencyStatistic {
  public:
    virtual ~ICurrencyStatistic() = default;
    virtual void SetCurrentAmount(double amount, const std::string& type) = 0;
    virtual void SetMaxReachedAmount(double amount, const std::string& type) = 0;
    virtual void AddToAccumulatedAmount(double amount, const std::string& type) = 0;
};

}  // namespace modules::currency::Secondary
