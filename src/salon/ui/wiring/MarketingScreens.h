#pragma once

#include "platform/objects/Ref.h"
#include "salon/game/economy/IMarketingScreens.h"

namespace salon::ui::framework {
class VeskoUISystem;
}

namespace salon::ui {

// The marketing glue's screens: the HUD's marketing button and the marketing menu's controller.
class MarketingScreens final : public game::economy::IMarketingScreens {
  public:
    explicit MarketingScreens(platform::Ref<framework::VeskoUISystem> uiSystem)
        : uiSystem_(std::move(uiSystem)) {}

    void SetCampaignActivation(bool isActive) override;
    void RefreshMarketingMenuButtons() override;

  private:
    platform::Ref<framework::VeskoUISystem> uiSystem_;
};

}  // namespace salon::ui
