/*
 * Routes money, reputation and gem operations to one controller per currency, adding the currency
 * name and a concept tag to money and reputation changes. Initialize builds the money and
 * reputation controllers and must run before Load, because until then each call finds no
 * controller and does nothing or reports zero. Reputation takes a longer path than the others:
 * AddReputation first asks the story system for a cap.
 */
#include "salon/rules/economy/CurrencyService.h"

#include <utility>

namespace salon::rules {

CurrencyService::CurrencyService(CurrencyServicePorts ports, std::weak_ptr<IStorySystem> storySystem)
    : ports_(std::move(ports)), storySystem_(std::move(storySystem)) {}

void CurrencyService::Initialize() {
    moneyCurrencyController_ = std::make_unique<MoneyController>(MONEY_CURRENCY);
    reputationCurrencyController_ = std::make_unique<ReputationController>(REPUTATION_CURRENCY);
    // The gems controller is shared and comes ready made, so it gets no OnInject here, and Save
    // and Load below leave it alone.
    gemsController_ = ports_.gemsController;
    moneyCurrencyController_->OnInject(ports_.listener, ports_.statistic, ports_.moneyPersistence,
                                       ports_.moneyConversor, ports_.analytics);
    reputationCurrencyController_->OnInject(ports_.listener, ports_.statistic, ports_.reputationPersistence,
                                            ports_.reputationConversor, ports_.analytics);
}

double CurrencyService::MoneyAmount() const {
    return moneyCurrencyController_ ? moneyCurrencyController_->GetAmount() : 0.0;
}

int CurrencyService::GemsAmount() const { return gemsController_ ? gemsController_->GetPremiumAmount() : 0; }

int CurrencyService::ReputationAmount() const {
    // The cast drops the fraction, so a stored 12.9 reads as 12.
    return reputationCurrencyController_ ? static_cast<int>(reputationCurrencyController_->GetAmount()) : 0;
}

void CurrencyService::AddMoney(double amount, const std::string& itemType, eCurrencyConcept currencyConcept) {
    if (moneyCurrencyController_)
        moneyCurrencyController_->AddAmount(amount, itemType, MONEY_CURRENCY, GetConceptTag(currencyConcept));
}

void CurrencyService::SpendMoney(double amount, const std::string& itemType,
                                 eCurrencyConcept currencyConcept) {
    if (moneyCurrencyController_)
        (void)moneyCurrencyController_->SpendAmount(amount, itemType, MONEY_CURRENCY,
                                                    GetConceptTag(currencyConcept));
}

bool CurrencyService::CanAffordMoneyPrice(double price) const {
    return moneyCurrencyController_ && moneyCurrencyController_->CanAffordCurrencyPrice(price);
}

void CurrencyService::SpendGems(int amount) {
    if (gemsController_) gemsController_->SpendPremiumCurrency(amount);
}

bool CurrencyService::CanAffordGemsPrice(int price) const {
    return gemsController_ && gemsController_->CanAffordPremiumPrice(price);
}

void CurrencyService::AddReputation(int amount, const std::string& itemType,
                                    eCurrencyConcept currencyConcept) {
    if (!reputationCurrencyController_) return;
    const auto stories = storySystem_.lock();
    // The cap comes from the first main story not yet played, in the order FindFirst visits them.
    const auto capStory = stories ? stories->FindFirst([](const StoryController& story) {
        return story.StaticModel().Type() == StoryType::Main && !story.IsPlayed();
    })
                                  : nullptr;
    // With no story system or no unplayed main story there is no cap to measure against: nothing
    // is added and the reached flag keeps its previous value.
    if (!capStory) return;
    const double current = reputationCurrencyController_->GetAmount();
    const int cap = capStory->StaticModel().resourceNeeded;
    // With 95 held, a cap of 100 and 10 offered, 105 passes the cap, so the amount becomes 5 and
    // the flag is set. Landing exactly on the cap sets it too.
    if (current + amount >= cap) {
        amount = static_cast<int>(cap - current);
        maxReputationReached_ = true;
    } else {
        maxReputationReached_ = false;
    }
    // Already at or above the cap, the trimmed amount is zero or negative. This test keeps such a
    // call from lowering the reputation or reporting an empty gain.
    if (amount >= 1)
        reputationCurrencyController_->AddAmount(amount, itemType, REPUTATION_CURRENCY,
                                                 GetConceptTag(currencyConcept));
}

bool CurrencyService::CanAffordReputationPrice(int price) const {
    return reputationCurrencyController_ && reputationCurrencyController_->CanAffordCurrencyPrice(price);
}

void CurrencyService::Save() {
    if (moneyCurrencyController_) moneyCurrencyController_->Save();
    if (reputationCurrencyController_) reputationCurrencyController_->Save();
}

void CurrencyService::Load() {
    if (moneyCurrencyController_) moneyCurrencyController_->Load();
    if (reputationCurrencyController_) reputationCurrencyController_->Load();
}

}  // namespace salon::rules
