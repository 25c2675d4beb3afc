#pragma once

#include <memory>

#include "salon/rules/economy/marketing/Secondary/IMarketingPorts.h"
#include "salon/rules/zones/Primary/IBonusService.h"

namespace salon::game::economy {

// The campaign's price and power bonuses from the marketing upgrades; 0 without the bonus queries.
class MarketingBonusProviderService final : public rules::Secondary::IMarketingBonusProviderService {
  public:
    explicit MarketingBonusProviderService(std::shared_ptr<rules::IBonusService> bonusService)
        : _bonusService(std::move(bonusService)) {}

    [[nodiscard]] float GetPriceBonus() const override {
        return _bonusService ? _bonusService->GetMarketingBonus(rules::eUpgradeResourceType::Price) : 0.0f;
    }
    [[nodiscard]] float GetPowerBonus() const override {
        return _bonusService ? _bonusService->GetMarketingBonus(rules::eUpgradeResourceType::Power) : 0.0f;
    }

  private:
    std::shared_ptr<rules::IBonusService> _bonusService;
};

}  // namespace salon::game::economy
