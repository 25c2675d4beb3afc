#pragma once

#include <memory>

#include "salon/rules/economy/marketing/Secondary/IMarketingPorts.h"

namespace salon::rules {
class IStylesSystem;
}

namespace salon::game::economy {

// The unlocked styles, hair and beard together, that bound a campaign's investment; 0 without styles.
class MarketingStylesService final : public rules::Secondary::IMarketingStylesService {
  public:
    explicit MarketingStylesService(std::shared_ptr<rules::IStylesSystem> styles)
        : styles_(std::move(styles)) {}

    [[nodiscard]] int UnlockedStylesCount() const override;

  private:
    std::shared_ptr<rules::IStylesSystem> styles_;
};

}  // namespace salon::game::economy
