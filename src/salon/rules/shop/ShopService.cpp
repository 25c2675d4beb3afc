#include "salon/rules/shop/ShopService.h"

#include <utility>

#include "core/debug/Debug.h"
#include "data/gamedata/IGameStaticModel.h"
#include "services/purchases/INativeInAppSystem.h"

namespace salon::rules {

ShopService::ShopService(platform::Ref<services::purchases::INativeInAppSystem> nativeInAppSystem,
                         std::shared_ptr<IShopItemAvailabilityService> availability,
                         std::shared_ptr<data::gamedata::IGameStaticModel> staticModel)
    : _nativeInAppSystem(std::move(nativeInAppSystem)),
      _availability(std::move(availability)),
      _staticModel(std::move(staticModel)) {}

bool ShopService::HasPurchasedInApp(const std::string& staticId) const {
    const auto sku = SkuOf(staticId);
    auto* store = _nativeInAppSystem.Get();
    return sku && store && store->HasPurchased(*sku);
}

bool ShopService::IsAvailableInApp(const std::string& staticId) const {
    return _availability && _availability->IsAvailable(staticId);
}

const services::purchases::NativeInApp* ShopService::FindNativeInApp(const std::string& staticId) const {
    const auto sku = SkuOf(staticId);
    auto* store = _nativeInAppSystem.Get();
    const auto* product = sku && store ? store->Find(*sku) : nullptr;
    if (!product) core::util::Debug::LogError("Failed to find a native inapp with id " + staticId);
    return product;
}

std::optional<std::string> ShopService::SkuOf(const std::string& staticId) const {
    const auto record = _staticModel ? _staticModel->GetInApp(staticId) : nullptr;
    return record ? record->sku : std::nullopt;
}

}  // namespace salon::rules
