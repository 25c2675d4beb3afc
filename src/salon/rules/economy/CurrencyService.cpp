#include "salon/rules/economy/CurrencyService.h"

#include <utility>

namespace salon::rules {

CurrencyService::CurrencyService(CurrencyServicePorts ports, std::weak_ptr<IStorySystem> storySystem)
    : _ports(std::move(ports)), _storySystem(std::move(storySystem)) {}

void CurrencyService::Initialize() {
    moneyCurrencyController = std::make_unique<MoneyController>(MONEY_CURRENCY);
    reputationCurrencyController = std::make_unique<ReputationController>(REPUTATION_CURRENCY);
    gemsController = _ports.gemsController;
    moneyCurrencyController->OnInject(_ports.listener, _ports.statistic, _ports.moneyPersistence,
                                      _ports.moneyConversor, _ports.analytics);
    reputationCurrencyController->OnInject(_ports.listener, _ports.statistic, _ports.reputationPersistence,
                                           _ports.reputationConversor, _ports.analytics);
}

double CurrencyService::MoneyAmount() const {
    return moneyCurrencyController ? moneyCurrencyController->GetAmount() : 0.0;
}

int CurrencyService::GemsAmount() const { return gemsController ? gemsController->GetPremiumAmount() : 0; }

int CurrencyService::ReputationAmount() const {
    return reputationCurrencyController ? static_cast<int>(reputationCurrencyController->GetAmount()) : 0;
}

void CurrencyService::AddMoney(double amount, const std::string& itemType, eCurrencyConcept currencyConcept) {
    if (moneyCurrencyController)
        moneyCurrencyController->AddAmount(amount, itemType, MONEY_CURRENCY, GetConceptTag(currencyConcept));
}

void CurrencyService::SpendMoney(double amount, const std::string& itemType,
                                 eCurrencyConcept currencyConcept) {
    if (moneyCurrencyController)
        (void)moneyCurrencyController->SpendAmount(amount, itemType, MONEY_CURRENCY,
                                                   GetConceptTag(currencyConcept));
}

bool CurrencyService::CanAffordMoneyPrice(double price) const {
    return moneyCurrencyController && moneyCurrencyController->CanAffordCurrencyPrice(price);
}

void CurrencyService::SpendGems(int amount) {
    if (gemsController) gemsController->SpendPremiumCurrency(amount);
}

bool CurrencyService::CanAffordGemsPrice(int price) const {
    return gemsController && gemsController->CanAffordPremiumPrice(price);
}

void CurrencyService::AddReputation(int amount, const std::string& itemType,
                                    eCurrencyConcept currencyConcept) {
    if (!reputationCurrencyController) return;
    const auto stories = _storySystem.lock();
    const auto capStory = stories ? stories->FindFirst([](const StoryController& story) {
        return story.StaticModel().Type() == StoryType::Main && !story.IsPlayed();
    })
                                  : nullptr;
    if (!capStory) return;
    const double current = reputationCurrencyController->GetAmount();
    const int cap = capStory->StaticModel().resourceNeeded;
    if (current + amount >= cap) {
        amount = static_cast<int>(cap - current);
        _maxReputationReached = true;
    } else {
        _maxReputationReached = false;
    }
    if (amount >= 1)
        reputationCurrencyController->AddAmount(amount, itemType, REPUTATION_CURRENCY,
                                                GetConceptTag(currencyConcept));
}

bool CurrencyService::CanAffordReputationPrice(int price) const {
    return reputationCurrencyController && reputationCurrencyController->CanAffordCurrencyPrice(price);
}

void CurrencyService::Save() {
    if (moneyCurrencyController) moneyCurrencyController->Save();
    if (reputationCurrencyController) reputationCurrencyController->Save();
}

void CurrencyService::Load() {
    if (moneyCurrencyController) moneyCurrencyController->Load();
    if (reputationCurrencyController) reputationCurrencyController->Load();
}

}  // namespace salon::rules
