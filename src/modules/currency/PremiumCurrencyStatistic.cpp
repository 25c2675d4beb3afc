#include "modules/currency/PremiumCurrencyStatistic.h"

#include "modules/currency/CurrencyStatisticConstants.h"

namespace modules::currency {

using Names = CurrencyStatisticConstants;

void PremiumCurrencyStatistic::SetCurrentPremiumCurrency(double amount, const std::string& currencyType) {
    if (_statistics)
        _statistics->SetDouble(Names::Name(Names::CURRENT_PREMIUM_CURRENCY, currencyType), amount);
}

void PremiumCurrencyStatistic::SetMaxSpentPremiumCurrency(double amount, const std::string& currencyType) {
    if (!_statistics) return;
    const auto name = Names::Name(Names::MAX_REACH_PREMIUM_CURRENCY, currencyType);
    if (amount > _statistics->GetDouble(name)) _statistics->SetDouble(name, amount);
}

}  // namespace modules::currency
