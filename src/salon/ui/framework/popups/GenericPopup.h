#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"
#include "salon/ui/framework/popups/MessagePopup.h"

namespace core::assets {
class IAssetProvider;
}

namespace salon::ui::framework {

class IGenericPopupEventsListener;

// A message with an optional icon; its button closes it.
class GenericPopup : public platform::Cloneable<GenericPopup, MessagePopup> {
  public:
    static constexpr std::string_view kTypeName = "GenericPopup";
    // Set on the scene object.
    platform::Ref<platform::ui::Image> iconImage;
    template <class V>
    void Describe(V& v) {
        MessagePopup::Describe(v);
        v("_iconImage", iconImage);
    }

    GenericPopup() = default;
    GenericPopup(const GenericPopup& other) : Cloneable(other), iconImage(other.iconImage) {}

    // No name hides the icon; otherwise it shows the sprite of that name.
    void SetIcon(const std::string& iconName);

    void Inject(platform::DiContainer& container) override;
    void InjectDependencies(std::shared_ptr<IGenericPopupEventsListener> listener,
                            std::shared_ptr<core::assets::IAssetProvider> assetProvider);

  protected:
    void OnContinueClicked() override;

  private:
    std::shared_ptr<IGenericPopupEventsListener> listener_;
    std::shared_ptr<core::assets::IAssetProvider> assetProvider_;
};

}  // namespace salon::ui::framework
