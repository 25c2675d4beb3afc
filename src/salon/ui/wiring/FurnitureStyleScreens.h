/*
 * Declares the port through which game code drives the furniture-style menu and the premium offer;
 * its one piece of state is the reference to the UI system.
 */
#pragma once

#include "platform/objects/Ref.h"
#include "salon/game/root/IGameScreens.h"

namespace salon::ui {

namespace framework {
class VeskoUISystem;
}

// The furniture-style menu's controller and the HUD's premium offer, as the UI system holds them.
class FurnitureStyleScreens final : public game::IFurnitureStyleScreens {
  public:
    explicit FurnitureStyleScreens(platform::Ref<framework::VeskoUISystem> uiSystem)
        : uiSystem_(std::move(uiSystem)) {}

    // The zone must be owned by a shared_ptr, because the implementation derives a shared pointer
    // from this reference.
    void ShowFurnitureStyleMenu(rules::VeskoZoneController& zone,
                                game::FurnitureStyleMenuOptions options) override;
    // Also false when the menu's controller cannot be found.
    [[nodiscard]] bool IsFurnitureStyleMenuVisible() const override;
    void RefreshFurnitureStyleMenu(bool showBannerOffer) override;
    void ShowPremiumOffer(std::shared_ptr<rules::FlashOfferController> offer) override;
    void HidePremiumOffer() override;

  private:
    platform::Ref<framework::VeskoUISystem> uiSystem_;
};

}  // namespace salon::ui
