#pragma once

#include <memory>
#include <string>

#include "modules/currency/Secondary/ICurrencyStatistic.h"
#include "modules/statistics/Primary/IStatisticsSystem.h"

namespace modules::currency {

// The currency statistics as double statistics: CURRENT_<TYPE>, MAX_REACH_<TYPE>, ACUMULATED_<TYPE>.
class CurrencyStatistic : public Secondary::ICurrencyStatistic {
  public:
    explicit CurrencyStatistic(std::shared_ptr<statistics::Primary::IStatisticsSystem> statistics)
        : statistics_(std::move(statistics)) {}

    void SetCurrentAmount(double amount, const std::string& type) override;
    // Only a new maximum is written (a missing statistic counts as 0).
    void SetMaxReachedAmount(double amount, const std::string& type) override;
    void AddToAccumulatedAmount(double amount, const std::string& type) override;

  private:
    std::shared_ptr<statistics::Primary::IStatisticsSystem> statistics_;
};

}  // namespace modules::currency
