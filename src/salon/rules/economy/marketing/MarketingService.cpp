/*
 * Runs the salon's advertising campaign: investment steps are chosen, paid for at launch, and the
 * campaign then lasts until its time is up. The end is computed from the launch time, the base
 * duration and the ads viewed, not stored, so a change to one of them moves it at once. A launch
 * time of 0 stands for no launched campaign. The null checks on the ports turn a missing one into
 * a neutral value or a skipped call. The data service at the end copies the state to and from the
 * save record.
 */
#include "salon/rules/economy/marketing/MarketingService.h"

#include <string>

#include "core/debug/Debug.h"

namespace salon::rules {

using core::Debug;

MarketingPersistanceModel::MarketingPersistanceModel(const IMarketingService& service)
    : lastactivationTimestamp(service.LastactivationTimestamp()),
      investmentAmount(service.ActualInvestment()),
      adsViewed(service.AdsViewed()) {}

int MarketingService::Now() const { return ports_.timeService ? ports_.timeService->RealTime() : 0; }

int MarketingService::MaxInvestmentsPerCampaign() const {
    return ports_.styles ? ports_.styles->UnlockedStylesCount() : 0;
}

std::shared_ptr<const MarketingStaticModel> MarketingService::Model() const {
    if (!ports_.staticModels) return nullptr;
    const auto& table = ports_.staticModels->Marketing();
    const auto found = table.find(MarketingStaticModel::MODEL_ID);
    return found == table.end() ? nullptr : found->second;
}

int MarketingService::RemainingTime() const {
    return lastactivationTimestamp_ + GetCampaignDuration() - Now();
}

// The chosen investment is left as it is; only the campaign's own state goes back to zero.
void MarketingService::Initialize() {
    adsViewed_ = 0;
    lastactivationTimestamp_ = 0;
}

void MarketingService::Load(const MarketingPersistanceModel& record) {
    lastactivationTimestamp_ = record.lastactivationTimestamp;
    investmentsAmount_ = record.investmentAmount;
    adsViewed_ = record.adsViewed;
    // Tested once the fields are set, because RemainingTime reads the launch time and the ads. The
    // marketing model must be available by now: without it the duration is 0, and a campaign
    // launched in the past counts as ended.
    if (RemainingTime() >= 0) {
        if (ports_.eventsListener) ports_.eventsListener->OnCampaignLaunched();
    } else {
        adsViewed_ = 0;
        lastactivationTimestamp_ = 0;
    }
}

void MarketingService::ResetValues() {
    adsViewed_ = 0;
    lastactivationTimestamp_ = 0;
}

float MarketingService::PriceBonus() const {
    return ports_.bonusProvider ? ports_.bonusProvider->GetPriceBonus() : 0;
}

bool MarketingService::HasStep(int steps) const {
    const auto model = Model();
    return model && steps >= 0 && static_cast<std::size_t>(steps) < model->totalMoney.size() &&
           static_cast<std::size_t>(steps) < model->adittionalClients.size();
}

double MarketingService::StepCost(int steps) const {
    const auto model = Model();
    if (!model || steps < 0 || static_cast<std::size_t>(steps) >= model->totalMoney.size()) return 0;
    // An entry is the whole price for that many steps, not the price of the last one: 200 with a
    // bonus of -0.25 gives 200 * 0.75 = 150.
    return static_cast<double>(model->totalMoney[static_cast<std::size_t>(steps)]) * (1.0 + PriceBonus());
}

// Only the choice changes here; the money is spent in LaunchCampaign. With 5 unlocked styles and 4
// steps chosen, next is 5 and the cost tested is 0. Without a currency service every step is
// refused.
void MarketingService::AddInvestment() {
    const int next = investmentsAmount_ + 1;
    // The step that reaches the maximum never fails the money test.
    const double nextCost = next >= MaxInvestmentsPerCampaign() ? 0 : StepCost(next);
    const bool affordable = ports_.currency && ports_.currency->CanAffordMoneyPrice(nextCost);
    if (investmentsAmount_ < MaxInvestmentsPerCampaign() && HasStep(next) && affordable) {
        investmentsAmount_ = next;
        return;
    }
    Debug::Log("#MarketingService: reach maximun investment or not enought money");
}

void MarketingService::SubstractInvestment() {
    if (investmentsAmount_ <= 0) {
        Debug::Log("#MarketingService: reach zero investment");
        return;
    }
    investmentsAmount_ -= 1;
}

// Ads counted before the launch lengthen the coming run, and one added during a run moves its end.
// Without a model nothing is counted.
void MarketingService::AddAdViewed() {
    const auto model = Model();
    if (model && adsViewed_ < model->maxAds) adsViewed_ += 1;
}

void MarketingService::LaunchCampaign() {
    // A saved investment may lie beyond the price table (the game data changed): no price, no campaign.
    const auto model = Model();
    if (!model || investmentsAmount_ < 0 ||
        static_cast<std::size_t>(investmentsAmount_) >= model->totalMoney.size()) {
        Debug::Log("#MarketingService: no price for investment " + std::to_string(investmentsAmount_));
        return;
    }
    if (ports_.currency)
        ports_.currency->SpendMoney(GetCampaignCost(), "Campaign", eCurrencyConcept::Campaign);
    lastactivationTimestamp_ = Now();
    if (ports_.eventsListener) ports_.eventsListener->OnCampaignLaunched();
}

void MarketingService::Tick(float) {
    // Below 0 as well as at 0: a pause or a slow frame can skip the campaign's last second.
    if (lastactivationTimestamp_ == 0 || RemainingTime() > 0) return;
    // Cleared before the notice, so a listener that asks the service finds the campaign already
    // over. The zero launch time also keeps the next tick from reporting the same end again.
    adsViewed_ = 0;
    lastactivationTimestamp_ = 0;
    if (ports_.eventsListener) ports_.eventsListener->OnCampaignFinished();
}

double MarketingService::GetCampaignCost() const { return StepCost(investmentsAmount_); }

int MarketingService::GetCampaignDuration() const {
    const auto model = Model();
    if (!model) return 0;
    if (adsViewed_ <= 0) return model->baseDuration;
    // A base of 3600 with 2 ads of 600 each gives 4800 seconds.
    return model->baseDuration + adsViewed_ * model->durationPerAd;
}

int MarketingService::GetClientsPerDay() const {
    const auto model = Model();
    if (!model || investmentsAmount_ < 0 ||
        static_cast<std::size_t>(investmentsAmount_) >= model->adittionalClients.size())
        return 0;
    const float power = ports_.bonusProvider ? ports_.bonusProvider->GetPowerBonus() : 0;
    // The cast drops the fraction: 10 clients with a power bonus of 0.25 make 12.5, which gives
    // 12.
    return static_cast<int>(
        (1.0f + power) *
        static_cast<float>(model->adittionalClients[static_cast<std::size_t>(investmentsAmount_)]));
}

void MarketingPersistanceDataService::Load(const MarketingPersistanceModel& model) {
    saveModel_ = model;
    if (service_) service_->Load(model);
}

MarketingPersistanceModel MarketingPersistanceDataService::Save() {
    // Without a service, the record last loaded is handed back unchanged.
    if (service_) saveModel_ = MarketingPersistanceModel(*service_);
    return saveModel_;
}

}  // namespace salon::rules
