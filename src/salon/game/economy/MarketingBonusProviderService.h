/*
 * Answers the campaign's bonus queries by asking the bonus service for the marketing bonus of one
 * resource type, Price or Power. Nothing is cached, so each call gives the service's current
 * answer.
 */
#pragma once

#include <memory>

#include "salon/rules/economy/marketing/Secondary/IMarketingPorts.h"
#include "salon/rules/zones/Primary/IBonusService.h"

namespace salon::game::economy {

// The campaign's price and power bonuses from the marketing upgrades; 0 without the bonus queries.
class MarketingBonusProviderService final : public rules::Secondary::IMarketingBonusProviderService {
  public:
    explicit MarketingBonusProviderService(std::shared_ptr<rules::IBonusService> bonusService)
        : bonusService_(std::move(bonusService)) {}

    [[nodiscard]] float GetPriceBonus() const override {
        return bonusService_ ? bonusService_->GetMarketingBonus(rules::eUpgradeResourceType::Price) : 0.0f;
    }
    [[nodiscard]] float GetPowerBonus() const override {
        return bonusService_ ? bonusService_->GetMarketingBonus(rules::eUpgradeResourceType::Power) : 0.0f;
    }

  private:
    // Shared ownership keeps the service alive for at least as long as this adapter.
    std::shared_ptr<rules::IBonusService> bonusService_;
};

}  // namespace salon::game::economy
