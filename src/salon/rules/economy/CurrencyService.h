/*
 * Declares the currency front and the bundle of collaborators it is built from. The constructor
 * just stores the bundle; Initialize later makes the money and reputation controllers from it and
 * takes over the gems pointer. Money and reputation use the same controller template with
 * different save models, which is why persistence and conversion come in separate pairs.
 */
#pragma once

#include <memory>
#include <string>

#include "core/analytics_events/IAnalyticsProvider.h"
#include "modules/currency/CurrencyController.h"
#include "modules/currency/CurrencyModel.h"
#include "modules/currency/CurrencySaveModel.h"
#include "modules/currency/Primary/IPremiumCurrencyController.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/ReputationSaveModel.h"
#include "salon/rules/stories/IStorySystem.h"

namespace salon::rules {

// What the currency controllers are given once made; the listener, statistics and analytics may be
// missing.
struct CurrencyServicePorts {
    // Parameterised by the save model so that a currency's persistence service and conversor must
    // agree on the record type, checked at compile time.
    template <class SAVE>
    using Persistence = modules::currency::Secondary::ICurrencyPersistenceService<SAVE>;
    template <class SAVE>
    using Conversor =
        modules::currency::Secondary::ICurrencyModelConversor<modules::currency::CurrencyModel, SAVE>;

    std::shared_ptr<modules::currency::Secondary::ICurrencyEventListener> listener;
    std::shared_ptr<modules::currency::Secondary::ICurrencyStatistic> statistic;
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics;
    std::shared_ptr<Persistence<modules::currency::CurrencySaveModel>> moneyPersistence;
    std::shared_ptr<Conversor<modules::currency::CurrencySaveModel>> moneyConversor;
    std::shared_ptr<Persistence<ReputationSaveModel>> reputationPersistence;
    std::shared_ptr<Conversor<ReputationSaveModel>> reputationConversor;
    // Shared with its maker, unlike the money and reputation controllers, which this service
    // creates and owns alone.
    std::shared_ptr<modules::currency::Primary::IPremiumCurrencyController> gemsController;
};

// Money, reputation and gems behind one front. Reputation stops at what the first unplayed main chapter
// needs, so it never runs ahead of the story.
class CurrencyService : public ICurrencyService {
  public:
    // Names the controller at construction and is passed again as the currency of each money gain
    // and spend, so both uses stay in step.
    static constexpr const char* MONEY_CURRENCY = "Money";
    static constexpr const char* REPUTATION_CURRENCY = "Reputation";
    static constexpr const char* GEMS_CURRENCY = "gems";

    // The stories read the reputation through this service, so it holds them weakly.
    CurrencyService(CurrencyServicePorts ports, std::weak_ptr<IStorySystem> storySystem);

    [[nodiscard]] double MoneyAmount() const override;
    [[nodiscard]] int GemsAmount() const override;
    [[nodiscard]] int ReputationAmount() const override;
    // Reports the outcome of the last AddReputation call that found an unplayed main story, not a
    // fresh comparison with the current cap.
    [[nodiscard]] bool MaxReputationReached() const override { return maxReputationReached_; }
    void Initialize() override;
    // Releases nothing; the controllers live until the service is destroyed or Initialize replaces
    // them.
    void Dispose() override {}
    void AddMoney(double amount, const std::string& itemType, eCurrencyConcept currencyConcept) override;
    void SpendMoney(double amount, const std::string& itemType, eCurrencyConcept currencyConcept) override;
    [[nodiscard]] bool CanAffordMoneyPrice(double price) const override;
    void SpendGems(int amount) override;
    [[nodiscard]] bool CanAffordGemsPrice(int price) const override;
    // May add less than asked, or nothing, because of the story cap; a caller that shows the gain
    // should compare ReputationAmount before and after.
    void AddReputation(int amount, const std::string& itemType, eCurrencyConcept currencyConcept) override;
    [[nodiscard]] bool CanAffordReputationPrice(int price) const override;
    void Save() override;
    void Load() override;

  private:
    using MoneyController = modules::currency::CurrencyController<modules::currency::CurrencyModel,
                                                                  modules::currency::CurrencySaveModel>;
    using ReputationController =
        modules::currency::CurrencyController<modules::currency::CurrencyModel, ReputationSaveModel>;

    // Kept after construction because Initialize copies from it instead of moving, so it can build
    // the controllers again.
    CurrencyServicePorts ports_;
    // Locked for the length of one AddReputation call; once the stories are gone, reputation can
    // no longer be added.
    std::weak_ptr<IStorySystem> storySystem_;
    // Null until Initialize, hence the check in front of each use.
    std::unique_ptr<MoneyController> moneyCurrencyController_;
    std::unique_ptr<ReputationController> reputationCurrencyController_;
    std::shared_ptr<modules::currency::Primary::IPremiumCurrencyController> gemsController_;
    bool maxReputationReached_ = false;
};

}  // namespace salon::rules
