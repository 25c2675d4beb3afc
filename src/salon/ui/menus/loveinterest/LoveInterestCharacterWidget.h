/*
 * Declares a candidate element that is reused from a pool, so its state has to survive being
 * initialized many times. The list assigns StoryCharacterModel, initializes the element and then
 * calls Refresh() to draw the icon. Clicks leave through the listener, and the outline is switched
 * from outside, by the list.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Image.h"

namespace core::assets {
class IAssetProvider;
}
namespace salon::rules {
struct StoryCharacterStaticModel;
}

namespace salon::ui::menus::loveinterest {

class ILoveInterestMenuEventsListener;

// One candidate of the love-interest menu: its icon as a button, outlined while selected.
class LoveInterestCharacterWidget
    : public platform::Cloneable<LoveInterestCharacterWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "LoveInterestCharacterWidget";
    static constexpr const char* ICON_PREFIX = "icon_";
    template <class V>
    void Describe(V& v) {
        v("_characterButton", characterButton);
        v("_characterImage", characterImage);
        v("_outline", outline);
    }

    platform::Ref<core::ui::ButtonBase> characterButton;
    platform::Ref<platform::ui::Image> characterImage;
    platform::Ref<platform::GameObject> outline;

    // Set by the list on every rebuild and read by the menu and its controller to learn who was
    // chosen; it can be null, and they check for that.
    std::shared_ptr<const rules::StoryCharacterStaticModel> StoryCharacterModel;

    LoveInterestCharacterWidget() = default;
    // The record, services and click hook are not copied, and wasInitialized_ starts false, so a
    // copy adds its first hook without clearing any listeners.
    LoveInterestCharacterWidget(const LoveInterestCharacterWidget& other)
        : Cloneable(other),
          characterButton(other.characterButton),
          characterImage(other.characterImage),
          outline(other.outline) {}

    void Inject(platform::DiContainer& container) override;
    // The listener is held weakly: the controller reaches the candidates through its view.
    void InjectServices(std::shared_ptr<core::assets::IAssetProvider> assets,
                        std::weak_ptr<ILoveInterestMenuEventsListener> listener);

    // Touches the icon alone. The outline is left as it is, which lets a selected element stay
    // outlined through a rebuild.
    void Refresh() { SetCharacterImage(); }
    void SetCharacterImage();
    void SetOutline(bool isOn);
    [[nodiscard]] bool IsOutlined() const;

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    // Empty because the click is bound in InitializeInternal() and released in DisposeInternal().
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    std::shared_ptr<core::assets::IAssetProvider> assets_;
    std::weak_ptr<ILoveInterestMenuEventsListener> listener_;
    platform::SubscriptionSlot click_;
    // Not reset on disposal, so a later initialization still clears the button's old listeners
    // first.
    bool wasInitialized_ = false;
};

}  // namespace salon::ui::menus::loveinterest
