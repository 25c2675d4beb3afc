#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"
#include "salon/ui/framework/buttons/BuyButton.h"

namespace core::assets {
class IAssetProvider;
}

namespace salon::ui::framework {

// The furniture styles' price button: as a price button, and its currency icon and (while affordable) its
// background follow the currency: green with the money icon, the yellow gradient with the gems icon.
class BuyStyleButton : public platform::Cloneable<BuyStyleButton, BuyButton> {
  public:
    static constexpr const char* kMoneyIcon = "icon_money";
    static constexpr const char* kGemsIcon = "icon_gems_outline";
    static constexpr const char* kMoneyBackground = "button_green";
    static constexpr const char* kGemsBackground = "button_yellow_gradient";

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "BuyStyleButton";
    template <class V>
    void Describe(V& v) {
        BuyButton::Describe(v);
        v("_resourceButtonImage", resourceButtonImage_);
    }

  protected:
    void OnInteractableSet() override;

  private:
    // The sprite's name when the asset chain has a sprite of that name, else empty (logged).
    std::string SpriteNamed(const std::string& name) const;

    platform::Ref<platform::ui::Image> resourceButtonImage_;
    std::shared_ptr<core::assets::IAssetProvider> assetProvider_;
};

}  // namespace salon::ui::framework
