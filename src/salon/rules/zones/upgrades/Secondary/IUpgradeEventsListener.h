#pragma once

namespace salon::rules {
class UpgradeController;
}

namespace salon::rules::Secondary {

// Hears every level change of an upgrade; the zone's upgrades sub-controller.
class IUpgradeEventsListener {
  public:
    virtual ~IUpgradeEventsListener() = default;
    virtual void OnUpgradeLevelUp(UpgradeController& upgrade) = 0;
};

// The game's reaction to upgrade levels (statistics, gameplay event, screens); expects nothing back.
class IUpgradesEventsListenerProxy {
  public:
    virtual ~IUpgradesEventsListenerProxy() = default;
    virtual void OnUpgradeLevelUp(UpgradeController& upgrade) = 0;
};

}  // namespace salon::rules::Secondary
