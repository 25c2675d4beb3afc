#pragma once

#include <functional>
#include <memory>

namespace salon::rules {
class FlashOfferController;
class VeskoZoneController;
}  // namespace salon::rules

namespace salon::game {

// What the game's listeners ask of the screens when balances change. The UI binds it; while it is not
// bound (a game without its interface) the listeners skip these steps.
class IGameScreens {
  public:
    virtual ~IGameScreens() = default;
    // The header's counters show the balances held now.
    virtual void RefreshHeader() = 0;
    // The header's gems counter only.
    virtual void RefreshHeaderGems() = 0;
    // The open screens that show prices follow the balances: the styles menu while it is visible and
    // the upgrades menu while it is on the stack.
    virtual void RefreshOpenScreens() = 0;
    // The HUD's markers of the zones that can be upgraded now.
    virtual void RefreshUpgradeableWidget() = 0;
    // The shop's sections, items and spin buttons follow the player's state now.
    virtual void RefreshShop() = 0;
};

// How the furniture-style menu opens on a zone.
struct FurnitureStyleMenuOptions {
    // A story moment: the styles are free, the premium style is left out and the back key does nothing.
    bool isCutscene = false;
    // Run once the player confirms a style in a story moment; may be empty.
    std::function<void()> onSelect;
    bool cameraFollow = true;
    bool zoneZoom = true;
    // The premium banner, while the zone's offer is available.
    bool showBanner = false;
};

// The furniture-style menu and the HUD's premium offer, as the zone taps, the flash offers and the
// cut-scene actions reach them. The UI binds it; unbound, the callers skip these steps.
class IFurnitureStyleScreens {
  public:
    virtual ~IFurnitureStyleScreens() = default;
    virtual void ShowFurnitureStyleMenu(rules::VeskoZoneController& zone,
                                        FurnitureStyleMenuOptions options) = 0;
    [[nodiscard]] virtual bool IsFurnitureStyleMenuVisible() const = 0;
    virtual void RefreshFurnitureStyleMenu(bool showBannerOffer) = 0;
    virtual void ShowPremiumOffer(std::shared_ptr<rules::FlashOfferController> offer) = 0;
    virtual void HidePremiumOffer() = 0;
};

}  // namespace salon::game
