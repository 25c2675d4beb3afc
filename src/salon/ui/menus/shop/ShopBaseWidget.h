#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Text.h"
#include "services/purchases/NativeInApp.h"

namespace platform {
class Localization;
}
namespace salon::game {
class VeskoGameStaticModel;
}
namespace salon::rules {
class IShopService;
class VeskoInAppStaticModel;
}  // namespace salon::rules

namespace salon::ui::menus::shop {

class IShopMenuEventsListener;

// One store product of the shop: its store price, the gems it gives, and a buy button. The item is shown
// and buyable exactly while the shop service offers it; a product the store does not know keeps its
// authored price text.
class ShopBaseWidget : public platform::Cloneable<ShopBaseWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "ShopBaseWidget";
    static constexpr const char* kSheet = "UI";
    static constexpr const char* kGemsFormat = "UI_GEMS_FORMAT";
    static constexpr const char* kContext = "Shop";
    static constexpr const char* kGems = "gems";

    template <class V>
    void Describe(V& v) {
        v("_inAppStaticId", inAppStaticId);
        v("_gemsLabel", gemsLabel);
        v("_buyButton", buyButton);
        v("_priceLabel", priceLabel);
    }

    std::string inAppStaticId;
    platform::Ref<platform::ui::Text> gemsLabel;
    platform::Ref<core::ui::ButtonBase> buyButton;
    platform::Ref<platform::ui::Text> priceLabel;

    ShopBaseWidget() = default;
    ShopBaseWidget(const ShopBaseWidget& other)
        : Cloneable(other),
          inAppStaticId(other.inAppStaticId),
          gemsLabel(other.gemsLabel),
          buyButton(other.buyButton),
          priceLabel(other.priceLabel) {}

    void Inject(platform::DiContainer& container) override;
    struct Services {
        std::shared_ptr<IShopMenuEventsListener> listener;
        std::shared_ptr<rules::IShopService> shopService;
        std::shared_ptr<game::VeskoGameStaticModel> gameStaticModel;
        std::shared_ptr<platform::Localization> localization;
    };
    void InjectServices(Services services) { services_ = std::move(services); }

    [[nodiscard]] virtual bool IsAvailable() const;
    // Shown and buyable exactly while available.
    virtual void Refresh();
    virtual void OnBuyButtonClicked();
    virtual void PreShow() {}
    virtual void PostShow() {}
    virtual void PostHide() {}

    [[nodiscard]] const std::shared_ptr<rules::VeskoInAppStaticModel>& StaticModel() const {
        return staticModel_;
    }
    // The store's product behind the item, when the store knows it.
    [[nodiscard]] const std::optional<services::purchases::NativeInApp>& NativeInApp() const {
        return nativeInApp_;
    }
    // The amount of the first of the definition's three resources that is gems; 0 when none is, or without
    // a definition.
    [[nodiscard]] static int GetGemsReward(const rules::VeskoInAppStaticModel* definition);

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void SetShown(bool shown);
    [[nodiscard]] std::string Text(const std::string& key) const;

    Services services_;
    std::optional<services::purchases::NativeInApp> nativeInApp_;
    std::shared_ptr<rules::VeskoInAppStaticModel> staticModel_;

  private:
    platform::SubscriptionSlot buyClick_;
};

}  // namespace salon::ui::menus::shop
