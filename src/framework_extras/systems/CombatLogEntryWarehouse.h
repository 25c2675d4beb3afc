#pragma once

#include "data/gamedata/DataWarehouse.h"
#include "framework_extras/systems/ICombatLogEntry.h"

namespace framework_extras::systems {

// The combat log entries by id; an entry refers to nothing else, so every entry resolves at once.
class CombatLogEntryWarehouse : public data::gamedata::DataWarehouse<ICombatLogEntry> {
  public:
    CombatLogEntryWarehouse() = default;
};

}  // namespace framework_extras::systems
