#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/gamedata/IWarehouse.h"
#include "framework_extras/systems/ICombatLogEntry.h"

namespace framework_extras::systems {

enum class EVictoryFilter { None = 0, Victory = 1, Defeat = 2 };
enum class ETypeFilter { None = 0, Attack = 1, Defense = 2 };

// The player's fight history: refreshed from the server, filtered from the combat log registry.
class ICombatLogSystem {
  public:
    using Entries = data::gamedata::IWarehouse<ICombatLogEntry>::Models;

    virtual ~ICombatLogSystem() = default;
    // onServerReply(true) on success, (false) on failure; it may be empty.
    virtual void RefreshData(std::function<void(bool)> onServerReply) = 0;
    // The registry's entries, in its order, that pass all three filters; walked afresh each time. An empty
    // or absent context passes every entry, otherwise the context must match exactly.
    [[nodiscard]] virtual Entries FindEntries(std::optional<std::string> contextFilter,
                                              EVictoryFilter victoryFilter, ETypeFilter typeFilter) const = 0;
};

}  // namespace framework_extras::systems
