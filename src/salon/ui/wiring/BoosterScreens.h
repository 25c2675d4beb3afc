#pragma once

#include <functional>
#include <memory>

#include "platform/objects/Ref.h"
#include "salon/game/boosters/IBoosterScreens.h"

namespace salon::ui::framework {
class VeskoUISystem;
}

namespace salon::ui {

// The video boosters' screens: the HUD's booster tab and the booster popup's controller.
class BoosterScreens final : public game::boosters::IBoosterScreens {
  public:
    explicit BoosterScreens(platform::Ref<framework::VeskoUISystem> uiSystem)
        : uiSystem_(std::move(uiSystem)) {}

    void NotifyNewBooster(std::shared_ptr<rules::VideoBoosterController> booster) override;
    void OnBoosterClaimed() override;
    void RunWhenBoosterPopupHidden(std::function<void()> action) override;

  private:
    platform::Ref<framework::VeskoUISystem> uiSystem_;
};

}  // namespace salon::ui
