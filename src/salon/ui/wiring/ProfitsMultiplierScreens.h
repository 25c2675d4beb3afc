/*
 * Declares the port through which the economy code reports the reputation multiplier's start and
 * end to the HUD. It keeps the UI system reference and no multiplier state of its own.
 */
#pragma once

#include "platform/objects/Ref.h"
#include "salon/game/economy/IProfitsMultiplierScreens.h"

namespace salon::ui::framework {
class VeskoUISystem;
}

namespace salon::ui {

// The profits-multiplier glue's screens: the HUD's booster-timer tab.
class ProfitsMultiplierScreens final : public game::economy::IProfitsMultiplierScreens {
  public:
    explicit ProfitsMultiplierScreens(platform::Ref<framework::VeskoUISystem> uiSystem)
        : uiSystem_(std::move(uiSystem)) {}

    void OnReputationMultiplierActivated() override;
    void OnReputationMultiplierDeactivated() override;

  private:
    platform::Ref<framework::VeskoUISystem> uiSystem_;
};

}  // namespace salon::ui
