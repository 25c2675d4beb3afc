#pragma once

#include <memory>

namespace salon::rules {
class UpgradeController;
}

namespace salon::ui::menus::upgrades {

// What the upgrades menu's elements ask of its controller.
class IUpgradesMenuEventsListener {
  public:
    virtual ~IUpgradesMenuEventsListener() = default;
    // Buys the next level of the upgrade.
    virtual void OnUpgradeButtonClicked(const std::shared_ptr<rules::UpgradeController>& upgrade) = 0;
};

}  // namespace salon::ui::menus::upgrades
