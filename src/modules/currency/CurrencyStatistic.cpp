/*
 * Writes a currency's figures to the statistics system under names built from a prefix and the
 * currency type. Without a statistics system each call does nothing.
 */
#include "modules/currency/CurrencyStatistic.h"

#include "modules/currency/CurrencyStatisticConstants.h"

namespace modules::currency {

using Names = CurrencyStatisticConstants;

void CurrencyStatistic::SetCurrentAmount(double amount, const std::string& type) {
    if (statistics_) statistics_->SetDouble(Names::Name(Names::CURRENT_AMOUNT, type), amount);
}

// With 50 stored, 40 changes nothing and 60 replaces it. A NaN fails the comparison and is not
// written.
void CurrencyStatistic::SetMaxReachedAmount(double amount, const std::string& type) {
    if (!statistics_) return;
    const auto name = Names::Name(Names::MAX_REACH_AMOUNT, type);
    if (amount > statistics_->GetDouble(name)) statistics_->SetDouble(name, amount);
}

// Takes the change, not a total: the statistics system does the adding.
void CurrencyStatistic::AddToAccumulatedAmount(double amount, const std::string& type) {
    if (statistics_) statistics_->AddDouble(Names::Name(Names::ACUMULATED_AMOUNT, type), amount);
}

}  // namespace modules::currency
