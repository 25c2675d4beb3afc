#pragma once

namespace salon::rules {
class UpgradeableZoneController;
}

namespace salon::ui::framework {

// The upgrades menu's controller as the UI system reaches it: a zone tap opens the menu on that zone.
class IUpgradesMenuController {
  public:
    virtual ~IUpgradesMenuController() = default;
    virtual void Show(rules::UpgradeableZoneController& zone) = 0;
};

}  // namespace salon::ui::framework
