#pragma once

#include <memory>

#include "data/gamedata/DataWarehouse.h"
#include "data/records/sales/ISale.h"

namespace data::gamedata {
class IGameStaticModel;
}

namespace framework_extras::sales {

// The player's current sales by id. Resolving a sale makes its InApp the in-app definition its InAppId
// names; a sale whose definition is not in the static game data stays unresolved.
class SalesWarehouse : public data::gamedata::DataWarehouse<data::records::sales::ISale> {
  public:
    explicit SalesWarehouse(std::shared_ptr<data::gamedata::IGameStaticModel> gameData)
        : gameData_(std::move(gameData)) {}

  protected:
    bool ResolveModelReferences(const Model& model) override;

  private:
    std::shared_ptr<data::gamedata::IGameStaticModel> gameData_;
};

}  // namespace framework_extras::sales
