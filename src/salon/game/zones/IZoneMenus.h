#pragma once

namespace salon::rules {
class UpgradeableZoneController;
}

namespace salon::game::zones {

// The screens a tap on a zone opens; the game's UI system implements it.
class IZoneMenus {
  public:
    virtual ~IZoneMenus() = default;
    // Opens the upgrades menu on the zone.
    virtual void ShowUpgradesMenu(rules::UpgradeableZoneController& zone) = 0;
};

}  // namespace salon::game::zones
