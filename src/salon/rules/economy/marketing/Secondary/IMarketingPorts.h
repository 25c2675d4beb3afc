#pragma once

#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>

#include "salon/rules/economy/marketing/MarketingStaticModel.h"

// The ports of the marketing service; the game implements them.
namespace salon::rules::Secondary {

class IMarketingBonusProviderService {
  public:
    virtual ~IMarketingBonusProviderService() = default;
    // Fractions added to 1.
    [[nodiscard]] virtual float GetPriceBonus() const = 0;
    [[nodiscard]] virtual float GetPowerBonus() const = 0;
};

class IMarketingEventsListenerProxy {
  public:
    virtual ~IMarketingEventsListenerProxy() = default;
    virtual void OnCampaignLaunched() = 0;
    virtual void OnCampaignFinished() = 0;
};

class IMarketingStaticModelService {
  public:
    using StaticModels = nlohmann::ordered_map<std::string, std::shared_ptr<const MarketingStaticModel>>;

    virtual ~IMarketingStaticModelService() = default;
    [[nodiscard]] virtual const StaticModels& Marketing() const = 0;
};

// How many styles, hair and beard together, the salon has unlocked.
class IMarketingStylesService {
  public:
    virtual ~IMarketingStylesService() = default;
    [[nodiscard]] virtual int UnlockedStylesCount() const = 0;
};

}  // namespace salon::rules::Secondary
