#include "salon/rules/economy/marketing/MarketingService.h"

#include <string>

#include "core/debug/Debug.h"

namespace salon::rules {

using core::util::Debug;

MarketingPersistanceModel::MarketingPersistanceModel(const IMarketingService& service)
    : lastactivationTimestamp(service.LastactivationTimestamp()),
      investmentAmount(service.ActualInvestment()),
      adsViewed(service.AdsViewed()) {}

int MarketingService::Now() const { return _ports.timeService ? _ports.timeService->RealTime() : 0; }

int MarketingService::MaxInvestmentsPerCampaign() const {
    return _ports.styles ? _ports.styles->UnlockedStylesCount() : 0;
}

std::shared_ptr<const MarketingStaticModel> MarketingService::Model() const {
    if (!_ports.staticModels) return nullptr;
    const auto& table = _ports.staticModels->Marketing();
    const auto found = table.find(MarketingStaticModel::MODEL_ID);
    return found == table.end() ? nullptr : found->second;
}

int MarketingService::RemainingTime() const {
    return lastactivationTimestamp + GetCampaignDuration() - Now();
}

void MarketingService::Initialize() {
    adsViewed = 0;
    lastactivationTimestamp = 0;
}

void MarketingService::Load(const MarketingPersistanceModel& record) {
    lastactivationTimestamp = record.lastactivationTimestamp;
    investmentsAmount = record.investmentAmount;
    adsViewed = record.adsViewed;
    if (RemainingTime() >= 0) {
        if (_ports.eventsListener) _ports.eventsListener->OnCampaignLaunched();
    } else {
        adsViewed = 0;
        lastactivationTimestamp = 0;
    }
}

void MarketingService::ResetValues() {
    adsViewed = 0;
    lastactivationTimestamp = 0;
}

float MarketingService::PriceBonus() const {
    return _ports.bonusProvider ? _ports.bonusProvider->GetPriceBonus() : 0;
}

bool MarketingService::HasStep(int steps) const {
    const auto model = Model();
    return model && steps >= 0 && static_cast<std::size_t>(steps) < model->totalMoney.size() &&
           static_cast<std::size_t>(steps) < model->adittionalClients.size();
}

double MarketingService::StepCost(int steps) const {
    const auto model = Model();
    if (!model || steps < 0 || static_cast<std::size_t>(steps) >= model->totalMoney.size()) return 0;
    return static_cast<double>(model->totalMoney[static_cast<std::size_t>(steps)]) * (1.0 + PriceBonus());
}

void MarketingService::AddInvestment() {
    const int next = investmentsAmount + 1;
    // The step that reaches the maximum never fails the money test.
    const double nextCost = next >= MaxInvestmentsPerCampaign() ? 0 : StepCost(next);
    const bool affordable = _ports.currency && _ports.currency->CanAffordMoneyPrice(nextCost);
    if (investmentsAmount < MaxInvestmentsPerCampaign() && HasStep(next) && affordable) {
        investmentsAmount = next;
        return;
    }
    Debug::Log("#MarketingService: reach maximun investment or not enought money");
}

void MarketingService::SubstractInvestment() {
    if (investmentsAmount <= 0) {
        Debug::Log("#MarketingService: reach zero investment");
        return;
    }
    investmentsAmount -= 1;
}

void MarketingService::AddAdViewed() {
    const auto model = Model();
    if (model && adsViewed < model->maxAds) adsViewed += 1;
}

void MarketingService::LaunchCampaign() {
    // A saved investment may lie beyond the price table (the game data changed): no price, no campaign.
    const auto model = Model();
    if (!model || investmentsAmount < 0 ||
        static_cast<std::size_t>(investmentsAmount) >= model->totalMoney.size()) {
        Debug::Log("#MarketingService: no price for investment " + std::to_string(investmentsAmount));
        return;
    }
    if (_ports.currency)
        _ports.currency->SpendMoney(GetCampaignCost(), "Campaign", eCurrencyConcept::Campaign);
    lastactivationTimestamp = Now();
    if (_ports.eventsListener) _ports.eventsListener->OnCampaignLaunched();
}

void MarketingService::Tick(float) {
    // Below 0 as well as at 0: a pause or a slow frame can skip the campaign's last second.
    if (lastactivationTimestamp == 0 || RemainingTime() > 0) return;
    adsViewed = 0;
    lastactivationTimestamp = 0;
    if (_ports.eventsListener) _ports.eventsListener->OnCampaignFinished();
}

double MarketingService::GetCampaignCost() const { return StepCost(investmentsAmount); }

int MarketingService::GetCampaignDuration() const {
    const auto model = Model();
    if (!model) return 0;
    if (adsViewed <= 0) return model->baseDuration;
    return model->baseDuration + adsViewed * model->durationPerAd;
}

int MarketingService::GetClientsPerDay() const {
    const auto model = Model();
    if (!model || investmentsAmount < 0 ||
        static_cast<std::size_t>(investmentsAmount) >= model->adittionalClients.size())
        return 0;
    const float power = _ports.bonusProvider ? _ports.bonusProvider->GetPowerBonus() : 0;
    return static_cast<int>(
        (1.0f + power) *
        static_cast<float>(model->adittionalClients[static_cast<std::size_t>(investmentsAmount)]));
}

void MarketingPersistanceDataService::Load(const MarketingPersistanceModel& model) {
    saveModel = model;
    if (_service) _service->Load(model);
}

MarketingPersistanceModel MarketingPersistanceDataService::Save() {
    if (_service) saveModel = MarketingPersistanceModel(*_service);
    return saveModel;
}

}  // namespace salon::rules
