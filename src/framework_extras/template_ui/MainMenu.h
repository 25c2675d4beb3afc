#pragma once

#include <memory>
#include <string_view>

#include "framework_extras/template_ui/PlainMenu.h"
#include "platform/di/ContainerHandle.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Button.h"

namespace services::video {
class VideoAdSystem;
}

namespace framework_extras::template_ui {

// The template's skeleton main menu: a rewarded-video button and a sales button that does nothing.
class MainMenu : public platform::Cloneable<MainMenu, PlainMenu> {
  public:
    platform::Ref<platform::ui::Button> videoAdsButton_;
    platform::Ref<platform::ui::Button> salesButton_;

    void OnVideoAdsButtonClick();
    void OnSalesButtonClicked() {}

    static constexpr std::string_view kTypeName = "MainMenu";
    template <class V>
    void Describe(V& v) {
        Menu::Describe(v);
        v("_videoAdsButton", videoAdsButton_);
        v("_salesButton", salesButton_);
    }

  protected:
    // The first time: the video system of the loaded scene's container.
    void InitializeInternal() override;
    void Awake() override;
    void OnDestroy() override;

  private:
    platform::ContainerHandle container_;
    platform::Ref<services::video::VideoAdSystem> videoAdSystem_;
    platform::SubscriptionSlot videoAdsClick_;
    platform::SubscriptionSlot salesClick_;
};

}  // namespace framework_extras::template_ui
