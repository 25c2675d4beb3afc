/*
 * Prices the offer from the best recorded day and pays it out on claim. totalAmount_ links the
 * two: the getter fills it while it is 0, and the claim pays it and clears it. The claim computes
 * nothing itself, so the getter has to run first.
 */
#include "salon/game/boosters/SoftCurrencyVideoBoosterController.h"

#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"

namespace salon::game::boosters {

SoftCurrencyVideoBoosterController::SoftCurrencyVideoBoosterController(
    std::shared_ptr<rules::VeskoVideoBoosterModel> model, VideoBoosterServices services)
    : VideoBoosterController(model, services.eventsListener),
      salonModel_(model),
      services_(std::move(services)) {}

bool SoftCurrencyVideoBoosterController::CanBecomeAvailableInternal() const {
    const auto& summary = services_.financialSummary;
    const auto& day = summary ? summary->MaxRecordDay() : nullptr;
    return day && day->moneyWon > 0;
}

// An amount of 0.5 and a best day of 1000 give 500, which stays fixed until the claim even if a
// better day is recorded meanwhile.
float SoftCurrencyVideoBoosterController::GetRewardAmount() const {
    if (totalAmount_ == 0) {
        const auto& summary = services_.financialSummary;
        const auto& day = summary ? summary->MaxRecordDay() : nullptr;
        if (day) totalAmount_ = salonModel_->GetAmount() * static_cast<float>(day->moneyWon);
    }
    return totalAmount_;
}

void SoftCurrencyVideoBoosterController::ClaimInternal() {
    if (services_.currency)
        services_.currency->AddMoney(totalAmount_, CURRENCY_ITEM_TYPE, rules::eCurrencyConcept::VIP);
    totalAmount_ = 0;
}

}  // namespace salon::game::boosters
