/*
 * Declares the refresh port that game code calls without knowing the UI classes behind it; the UI
 * system reference is its only state.
 */
#pragma once

#include "platform/objects/Ref.h"
#include "salon/game/root/IGameScreens.h"

namespace salon::ui {

namespace framework {
class VeskoUISystem;
}

// The game's screens as the UI system holds them.
class GameScreens final : public game::IGameScreens {
  public:
    explicit GameScreens(platform::Ref<framework::VeskoUISystem> uiSystem) : uiSystem_(std::move(uiSystem)) {}

    void RefreshHeader() override;
    void RefreshHeaderGems() override;
    // Covers the styles menu, a visible furniture-style menu and any upgrades menu on the stack;
    // the shop has its own call.
    void RefreshOpenScreens() override;
    void RefreshUpgradeableWidget() override;
    void RefreshShop() override;

  private:
    platform::Ref<framework::VeskoUISystem> uiSystem_;
};

}  // namespace salon::ui
