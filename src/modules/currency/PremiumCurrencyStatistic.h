/*
 * Declares the premium counterpart of the soft currency statistics, with its own name prefixes so
 * that the two sets do not mix. It keeps no figures itself: both setters go straight to the shared
 * statistics system.
 */
#pragma once

#include <memory>
#include <string>

#include "modules/currency/Secondary/IPremiumCurrencyStatistic.h"
#include "modules/statistics/Primary/IStatisticsSystem.h"

namespace modules::currency {

// CURRENT_PREMIUM_CURRENCY_<TYPE> and MAX_REACH_PREMIUM_CURRENCY_<TYPE> as double statistics.
class PremiumCurrencyStatistic : public Secondary::IPremiumCurrencyStatistic {
  public:
    explicit PremiumCurrencyStatistic(std::shared_ptr<statistics::Primary::IStatisticsSystem> statistics)
        : statistics_(std::move(statistics)) {}

    void SetCurrentPremiumCurrency(double amount, const std::string& currencyType) override;
    void SetMaxSpentPremiumCurrency(double amount, const std::string& currencyType) override;

  private:
    // May be null, in which case the setters do nothing. Shared ownership keeps the system alive
    // as long as this object.
    std::shared_ptr<statistics::Primary::IStatisticsSystem> statistics_;
};

}  // namespace modules::currency
