#pragma once

#include <memory>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "salon/ui/hud/widgets/SlidingTab.h"

namespace core::assets {
class IAssetProvider;
}
namespace salon::game::boosters {
class VeskoBoosterAnalyticsService;
}
namespace salon::rules {
class VideoBoosterController;
}
namespace salon::ui::framework {
class VeskoUISystem;
}

namespace salon::ui::hud {

// The tab of a video booster on offer: it slides in from the right when a booster becomes available and
// slides out only when tapped, which opens the booster's popup.
class BoosterWidget : public platform::Cloneable<BoosterWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "BoosterWidget";
    static constexpr const char* BOOSTER_ICON_SUFIX = "_icon";

    platform::Ref<platform::ui::CanvasGroup> boosterTabGroup;
    platform::Ref<core::ui::ButtonBase> boosterButton;
    platform::Ref<platform::ui::Image> iconImage;

    template <class V>
    void Describe(V& v) {
        v("_boosterTabGroup", boosterTabGroup);
        v("_boosterButton", boosterButton);
        v("_iconImage", iconImage);
    }

    BoosterWidget() = default;
    BoosterWidget(const BoosterWidget& other)
        : Cloneable(other),
          boosterTabGroup(other.boosterTabGroup),
          boosterButton(other.boosterButton),
          iconImage(other.iconImage) {}

    void Inject(platform::DiContainer& container) override;

    // Keeps the booster, shows its icon and slides in (unless refused); the show is reported either way.
    void Notify(std::shared_ptr<rules::VideoBoosterController> booster);
    platform::tween::SequencePtr SlideInTab();
    platform::tween::SequencePtr SlideOutTab();
    [[nodiscard]] const std::shared_ptr<rules::VideoBoosterController>& Booster() const { return booster_; }
    [[nodiscard]] bool IsIn() const { return boosterIsAvailable_; }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    void OnClicked();

    std::shared_ptr<core::assets::IAssetProvider> assetProvider_;
    platform::Ref<framework::VeskoUISystem> uiSystem_;
    std::shared_ptr<game::boosters::VeskoBoosterAnalyticsService> analyticsService_;
    std::shared_ptr<rules::VideoBoosterController> booster_;
    SlidingTab tab_;
    bool boosterIsAvailable_ = false;
    platform::SubscriptionSlot click_;
};

}  // namespace salon::ui::hud
