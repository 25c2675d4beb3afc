#pragma once

#include "data/gamedata/DataWarehouse.h"
#include "framework_extras/clans/IClan.h"

namespace framework_extras::clans {

// The clans known to the client by id. A clan refers to nothing else, so every clan resolves at once.
class ClanWarehouse : public data::gamedata::DataWarehouse<IClan> {
  public:
    ClanWarehouse() = default;
};

}  // namespace framework_extras::clans
