/*
 * Records premium currency figures in the statistics system, one as the latest value and one as a
 * running maximum. Both are skipped when there is no statistics system.
 */
#include "modules/currency/PremiumCurrencyStatistic.h"

#include "modules/currency/CurrencyStatisticConstants.h"

namespace modules::currency {

using Names = CurrencyStatisticConstants;

void PremiumCurrencyStatistic::SetCurrentPremiumCurrency(double amount, const std::string& currencyType) {
    if (statistics_)
        statistics_->SetDouble(Names::Name(Names::CURRENT_PREMIUM_CURRENCY, currencyType), amount);
}

void PremiumCurrencyStatistic::SetMaxSpentPremiumCurrency(double amount, const std::string& currencyType) {
    if (!statistics_) return;
    const auto name = Names::Name(Names::MAX_REACH_PREMIUM_CURRENCY, currencyType);
    // A stored 20 stays for an amount of 15 or 20 and becomes 25 for 25, so repeated calls with
    // the same amount write once at most.
    if (amount > statistics_->GetDouble(name)) statistics_->SetDouble(name, amount);
}

}  // namespace modules::currency
