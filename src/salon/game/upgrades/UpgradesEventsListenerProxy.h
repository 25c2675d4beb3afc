#pragma once

#include <functional>
#include <memory>

#include "salon/rules/zones/upgrades/Secondary/IUpgradeEventsListener.h"

namespace salon::rules {
class IGameplayEventsListener;
}
namespace salon::game::statistics {
class VeskoStatisticsService;
}

namespace salon::game::upgrades {

// The game's reaction to an upgrade level: the gameplay event, the zone's upgrade statistics, the HUD's
// upgrade markers and, for the client-fidelity upgrades, the client spawn rate.
class UpgradesEventsListenerProxy final : public rules::Secondary::IUpgradesEventsListenerProxy {
  public:
    // Any member may be missing; its step is then skipped.
    struct Ports {
        std::shared_ptr<rules::IGameplayEventsListener> gameplayEvents;
        std::shared_ptr<statistics::VeskoStatisticsService> statistics;
        // Recomputes the HUD's in-world markers of upgradeable zones while they are shown.
        std::function<void()> refreshUpgradeableWidget;
        // The client spawner draws its rate again.
        std::function<void()> updateSpawnRate;
    };

    explicit UpgradesEventsListenerProxy(Ports ports) : ports_(std::move(ports)) {}

    void OnUpgradeLevelUp(rules::UpgradeController& upgrade) override;

  private:
    void CountStatistics(const rules::UpgradeController& upgrade) const;

    Ports ports_;
};

}  // namespace salon::game::upgrades
