/*
 * Turns the question of no-ads ownership into a lookup of one manager id, so the state lives with
 * the managers and nothing here needs saving or updating.
 */
#pragma once

#include <memory>

#include "salon/rules/offers/video/Secondary/IVideoPorts.h"

namespace modules::managers::Primary {
class IManagerService;
}

namespace salon::game::boosters {

// No-ads is owned once its manager is hired.
class VideoNoAdsService final : public rules::Secondary::IVideoNoAdsService {
  public:
    // Has to equal the manager's id in the manager service, otherwise the lookup asks about
    // another manager.
    static constexpr const char* NO_ADS_MANAGER_ID = "NO_ADS";

    explicit VideoNoAdsService(std::shared_ptr<modules::managers::Primary::IManagerService> managers)
        : managers_(std::move(managers)) {}

    [[nodiscard]] bool HasUnlockedNoAds() const override;

  private:
    std::shared_ptr<modules::managers::Primary::IManagerService> managers_;
};

}  // namespace salon::game::boosters
