#pragma once

#include <memory>

#include "salon/rules/economy/marketing/MarketingPersistanceModel.h"
#include "salon/rules/economy/marketing/MarketingStaticModel.h"

namespace salon::rules {

// The advertising campaign: investment steps, videos that lengthen it, launch and end on server time.
class IMarketingService {
  public:
    virtual ~IMarketingService() = default;
    [[nodiscard]] virtual bool IsActive() const = 0;
    [[nodiscard]] virtual int ActualInvestment() const = 0;
    [[nodiscard]] virtual int MaxInvestmentsPerCampaign() const = 0;
    // None when the game data lacks the campaign record.
    [[nodiscard]] virtual std::shared_ptr<const MarketingStaticModel> Model() const = 0;
    [[nodiscard]] virtual int AdsViewed() const = 0;
    [[nodiscard]] virtual int LastactivationTimestamp() const = 0;
    [[nodiscard]] virtual int EndTimestamp() const = 0;
    [[nodiscard]] virtual int RemainingTime() const = 0;
    virtual void Initialize() = 0;
    virtual void Load(const MarketingPersistanceModel& record) = 0;
    // Ends a campaign at once without the finished notice; the investment stays.
    virtual void ResetValues() = 0;
    virtual void AddInvestment() = 0;
    virtual void SubstractInvestment() = 0;
    virtual void AddAdViewed() = 0;
    virtual void LaunchCampaign() = 0;
    virtual void Tick(float delta) = 0;
    [[nodiscard]] virtual double GetCampaignCost() const = 0;
    [[nodiscard]] virtual int GetCampaignDuration() const = 0;
    [[nodiscard]] virtual int GetClientsPerDay() const = 0;
    [[nodiscard]] virtual float GetClientsPerHour() const = 0;
    [[nodiscard]] virtual float GetRemainingTime() const = 0;
};

}  // namespace salon::rules
