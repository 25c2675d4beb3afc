#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/objects/Ref.h"
#include "salon/rules/shop/IShopItemAvailabilityService.h"
#include "salon/rules/shop/IShopService.h"

namespace data::gamedata {
class IGameStaticModel;
}
namespace services::purchases {
class INativeInAppSystem;
}

namespace salon::rules {

// Bridges the shop's record ids and the store's skus; holds no state of its own. A record without a sku,
// or a missing port, reads as not purchased and not loaded. The store is a scene object: it is only referred
// to.
class ShopService : public IShopService {
  public:
    ShopService(platform::Ref<services::purchases::INativeInAppSystem> nativeInAppSystem,
                std::shared_ptr<IShopItemAvailabilityService> availability,
                std::shared_ptr<data::gamedata::IGameStaticModel> staticModel);

    [[nodiscard]] bool HasPurchasedInApp(const std::string& staticId) const override;
    [[nodiscard]] bool IsAvailableInApp(const std::string& staticId) const override;
    [[nodiscard]] const services::purchases::NativeInApp* FindNativeInApp(
        const std::string& staticId) const override;

  private:
    [[nodiscard]] std::optional<std::string> SkuOf(const std::string& staticId) const;

    platform::Ref<services::purchases::INativeInAppSystem> nativeInAppSystem_;
    std::shared_ptr<IShopItemAvailabilityService> availability_;
    std::shared_ptr<data::gamedata::IGameStaticModel> staticModel_;
};

}  // namespace salon::rules
