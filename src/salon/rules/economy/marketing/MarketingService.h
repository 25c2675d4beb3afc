#pragma once

#include <memory>

#include "modules/time/Primary/ITimeService.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/marketing/IMarketingService.h"
#include "salon/rules/economy/marketing/Secondary/IMarketingPorts.h"

namespace salon::rules {

struct MarketingServicePorts {
    std::shared_ptr<Secondary::IMarketingStaticModelService> staticModels;
    std::shared_ptr<Secondary::IMarketingStylesService> styles;
    std::shared_ptr<ICurrencyService> currency;
    std::shared_ptr<Secondary::IMarketingEventsListenerProxy> eventsListener;  // may be missing
    std::shared_ptr<Secondary::IMarketingBonusProviderService> bonusProvider;  // missing: no bonus
    std::shared_ptr<modules::time::Primary::ITimeService> timeService;
};

class MarketingService : public IMarketingService {
  public:
    explicit MarketingService(MarketingServicePorts ports) : ports_(std::move(ports)) {}

    [[nodiscard]] bool IsActive() const override { return RemainingTime() >= 0; }
    [[nodiscard]] int ActualInvestment() const override { return investmentsAmount_; }
    [[nodiscard]] int MaxInvestmentsPerCampaign() const override;
    [[nodiscard]] std::shared_ptr<const MarketingStaticModel> Model() const override;
    [[nodiscard]] int AdsViewed() const override { return adsViewed_; }
    [[nodiscard]] int LastactivationTimestamp() const override { return lastactivationTimestamp_; }
    [[nodiscard]] int EndTimestamp() const override {
        return lastactivationTimestamp_ + GetCampaignDuration();
    }
    [[nodiscard]] int RemainingTime() const override;
    void Initialize() override;
    // A campaign still running goes on (launched notice); one that ended meanwhile is cleared silently.
    void Load(const MarketingPersistanceModel& record) override;
    void ResetValues() override;
    // Refused past the maximum, past the table, or when the money cannot pay the next step.
    void AddInvestment() override;
    void SubstractInvestment() override;
    void AddAdViewed() override;
    // Pays and launches; the screen checks first that none runs and the money suffices.
    void LaunchCampaign() override;
    // Ends a launched campaign once its time is up, however late the tick comes.
    void Tick(float delta) override;
    [[nodiscard]] double GetCampaignCost() const override;
    [[nodiscard]] int GetCampaignDuration() const override;
    [[nodiscard]] int GetClientsPerDay() const override;
    [[nodiscard]] float GetClientsPerHour() const override {
        return static_cast<float>(GetClientsPerDay()) / 24.0f;
    }
    [[nodiscard]] float GetRemainingTime() const override { return static_cast<float>(RemainingTime()); }

  private:
    [[nodiscard]] int Now() const;
    [[nodiscard]] float PriceBonus() const;
    // Both tables hold an entry for that many steps.
    [[nodiscard]] bool HasStep(int steps) const;
    // The price of that many steps with the bonus; 0 past the table.
    [[nodiscard]] double StepCost(int steps) const;

    MarketingServicePorts ports_;
    int investmentsAmount_ = 0;
    int adsViewed_ = 0;
    int lastactivationTimestamp_ = 0;
};

class MarketingPersistanceDataService {
  public:
    explicit MarketingPersistanceDataService(std::shared_ptr<IMarketingService> service)
        : service_(std::move(service)) {}

    void Load(const MarketingPersistanceModel& model);
    [[nodiscard]] MarketingPersistanceModel Save();

  private:
    std::shared_ptr<IMarketingService> service_;
    MarketingPersistanceModel saveModel_;
};

}  // namespace salon::rules
