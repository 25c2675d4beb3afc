/*
 * Translates record ids to skus through the game data before asking the store, while availability
 * is decided by the game's own service from the record id alone.
 */
#include "salon/rules/shop/ShopService.h"

#include <utility>

#include "core/debug/Debug.h"
#include "data/gamedata/IGameStaticModel.h"
#include "services/purchases/INativeInAppSystem.h"

namespace salon::rules {

ShopService::ShopService(platform::Ref<services::purchases::INativeInAppSystem> nativeInAppSystem,
                         std::shared_ptr<IShopItemAvailabilityService> availability,
                         std::shared_ptr<data::gamedata::IGameStaticModel> staticModel)
    : nativeInAppSystem_(std::move(nativeInAppSystem)),
      availability_(std::move(availability)),
      staticModel_(std::move(staticModel)) {}

bool ShopService::HasPurchasedInApp(const std::string& staticId) const {
    const auto sku = SkuOf(staticId);
    auto* store = nativeInAppSystem_.Get();
    return sku && store && store->HasPurchased(*sku);
}

// The store is not consulted, so a product can be available here while FindNativeInApp returns
// null. Without the availability service nothing is available.
bool ShopService::IsAvailableInApp(const std::string& staticId) const {
    return availability_ && availability_->IsAvailable(staticId);
}

const services::purchases::NativeInApp* ShopService::FindNativeInApp(const std::string& staticId) const {
    const auto sku = SkuOf(staticId);
    auto* store = nativeInAppSystem_.Get();
    const auto* product = sku && store ? store->Find(*sku) : nullptr;
    // One message covers an unknown record, a record without a sku, a missing store and a product
    // not loaded.
    if (!product) core::Debug::LogError("Failed to find a native inapp with id " + staticId);
    return product;
}

// Nullopt stands for a missing model, record or sku alike, so callers test it before
// dereferencing.
std::optional<std::string> ShopService::SkuOf(const std::string& staticId) const {
    const auto record = staticModel_ ? staticModel_->GetInApp(staticId) : nullptr;
    return record ? record->sku : std::nullopt;
}

}  // namespace salon::rules
