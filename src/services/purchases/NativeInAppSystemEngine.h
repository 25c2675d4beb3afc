#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/outside/IStoreSdk.h"
#include "services/purchases/NativeInAppSystem.h"

namespace platform {
class Localization;
}

namespace services::purchases {

// The native store over the platform's store purchasing service, and that service's listener.
class NativeInAppSystemEngine : public platform::Cloneable<NativeInAppSystemEngine, NativeInAppSystem> {
  public:
    // Scene data: the product ids the store is started with.
    std::vector<std::string> productCatalogue;

    void Inject(platform::DiContainer& container) override;
    void SetStore(std::shared_ptr<platform::outside::IStoreSdk> store) { store_ = std::move(store); }
    void SetLocalization(std::shared_ptr<const platform::Localization> localization) {
        localization_ = std::move(localization);
    }

    // The base set-up, then the store is started with this object as its listener.
    void Initialize() override;
    [[nodiscard]] bool HasPurchased(const std::string& sku) override;

    // --- the store's listener ---
    void OnInitializeFailed(platform::outside::StoreInitFailure reason, const std::string& message);
    void ProcessPurchase(const platform::outside::StoreProduct& product);
    void OnPurchaseFailed(const platform::outside::StoreProduct& product,
                          platform::outside::StorePurchaseFailure reason);
    void OnInitialized();

    static constexpr std::string_view kTypeName = "NativeInAppSystemEngine";
    template <class V>
    void Describe(V& v) {
        v("productCatalogue", productCatalogue);
    }

  protected:
    void DoPurchase(const std::string& productId) override;
    void ConfirmToStore(const std::string& productId) override;
    void OnDestroy() override;

  private:
    void UpdateSubscription(const platform::outside::StoreProduct& product);
    template <class F>
    void TellSceneListener(F tell);

    std::shared_ptr<platform::outside::IStoreSdk> store_;
    std::shared_ptr<const platform::Localization> localization_;
};

}  // namespace services::purchases
