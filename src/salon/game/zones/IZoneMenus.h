#pragma once

namespace salon::rules {
class UpgradeableZoneController;
}

namespace salon::game::zones {

// What zone taps and upgrade levels reach of the interface; the game's UI system implements it.
class IZoneMenus {
  public:
    virtual ~IZoneMenus() = default;
    // Opens the upgrades menu on the zone.
    virtual void ShowUpgradesMenu(rules::UpgradeableZoneController& zone) = 0;
    // Recomputes the HUD's in-world markers of upgradeable zones while they are shown.
    virtual void RefreshUpgradeMarkers() = 0;
};

}  // namespace salon::game::zones
