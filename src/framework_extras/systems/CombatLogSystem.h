#pragma once

#include <memory>

#include "framework_extras/systems/CallRefreshCombatLog.h"
#include "framework_extras/systems/ICombatLogSystem.h"

namespace platform {
class DiContainer;
}

namespace framework_extras::systems {

// Sends the refresh and filters the entries of the combat log registry; it registers no entries itself.
class CombatLogSystem : public ICombatLogSystem {
  public:
    void Inject(platform::DiContainer& container);

    void RefreshData(std::function<void(bool)> onServerReply) override;
    [[nodiscard]] Entries FindEntries(std::optional<std::string> contextFilter, EVictoryFilter victoryFilter,
                                      ETypeFilter typeFilter) const override;

  private:
    std::shared_ptr<data::gamedata::IWarehouse<ICombatLogEntry>> combatLogEntries_;
    std::shared_ptr<CallRefreshCombatLog::Factory> refreshCallFactory_;
};

}  // namespace framework_extras::systems
