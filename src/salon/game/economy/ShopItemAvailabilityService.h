#pragma once

#include <map>
#include <memory>
#include <string>

#include "salon/rules/shop/IShopItemAvailabilityService.h"

namespace data::gamedata {
class IGameStaticModel;
}
namespace modules::managers::Primary {
class IManagerService;
}

namespace salon::game::economy {

// Hides a pack of managers while too few of its managers are still to be hired.
class ShopItemAvailabilityService final : public rules::IShopItemAvailabilityService {
  public:
    static constexpr const char* ADVANCED_PACK = "advanced_pack";
    // In-app id -> the fewest of its managers not yet hired for the pack to be offered.
    static const std::map<std::string, int, std::less<>>& minManagersPerPack();

    ShopItemAvailabilityService(std::shared_ptr<const data::gamedata::IGameStaticModel> staticModel,
                                std::shared_ptr<const modules::managers::Primary::IManagerService> managers)
        : staticModel_(std::move(staticModel)), managers_(std::move(managers)) {}

    [[nodiscard]] bool ArePacksAvailables() const override { return IsAvailable(ADVANCED_PACK); }
    [[nodiscard]] bool IsAvailable(const std::string& staticId) const override;

  private:
    std::shared_ptr<const data::gamedata::IGameStaticModel> staticModel_;
    std::shared_ptr<const modules::managers::Primary::IManagerService> managers_;
};

}  // namespace salon::game::economy
