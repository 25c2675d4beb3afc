#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Image.h"
#include "salon/ui/framework/buttons/BuyStyleButton.h"

namespace core::assets {
class IAssetProvider;
}
namespace data::gamedata {
class InGameStaticModel;
}
namespace salon::game {
class VeskoGameStaticModel;
}
namespace salon::rules {
class VeskoZoneController;
}

namespace salon::ui::menus::furniture {

class IFurnitureStyleMenuEventsListener;

// One furniture style of a zone: its picture (a tap previews or applies it), its price while not owned
// and the owned icon once bought. The premium style is priced in gems through its product.
class FurnitureStyleWidget : public platform::Cloneable<FurnitureStyleWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "FurnitureStyleWidget";
    static constexpr const char* kItemType = "FurnitureStyle";
    template <class V>
    void Describe(V& v) {
        v("_styleImage", styleImage);
        v("_styleButton", styleButton);
        v("_buyButton", buyButton);
        v("_selectionOutline", selectionOutline);
        v("_ownedIcon", ownedIcon);
    }

    platform::Ref<platform::ui::Image> styleImage;
    platform::Ref<core::ui::ButtonBase> styleButton;
    platform::Ref<framework::BuyStyleButton> buyButton;  // optional
    platform::Ref<platform::GameObject> selectionOutline;
    platform::Ref<platform::GameObject> ownedIcon;  // optional

    FurnitureStyleWidget() = default;
    FurnitureStyleWidget(const FurnitureStyleWidget& other);

    void Inject(platform::DiContainer& container) override;
    void InjectServices(std::shared_ptr<core::assets::IAssetProvider> assets,
                        std::shared_ptr<IFurnitureStyleMenuEventsListener> listener,
                        std::shared_ptr<const game::VeskoGameStaticModel> staticModel);

    void Initialize(std::shared_ptr<rules::VeskoZoneController> zone, int styleIndex);
    void SetImage();
    void SetPrice();
    void RefreshBuyButton();
    // The outline, the price or the owned icon; a selected style previews on the zone, or is applied
    // there when owned.
    void SetAsSelected(bool selected);

    [[nodiscard]] int StyleIndex() const { return styleIndex_; }
    [[nodiscard]] bool IsPremium() const { return isPremium_; }
    [[nodiscard]] const std::shared_ptr<const data::gamedata::InGameStaticModel>& InGame() const {
        return inGame_;
    }

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    std::shared_ptr<core::assets::IAssetProvider> assets_;
    std::shared_ptr<IFurnitureStyleMenuEventsListener> listener_;
    std::shared_ptr<const game::VeskoGameStaticModel> staticModel_;
    std::shared_ptr<rules::VeskoZoneController> zone_;
    int styleIndex_ = 0;
    bool isPremium_ = false;
    std::shared_ptr<const data::gamedata::InGameStaticModel> inGame_;
    platform::SubscriptionSlot styleClick_;
    platform::SubscriptionSlot buyClick_;
};

}  // namespace salon::ui::menus::furniture
