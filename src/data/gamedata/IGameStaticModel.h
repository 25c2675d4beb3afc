#pragma once

#include <memory>

#include "data/gamedata/IdTable.h"
#include "data/records/templates/LevelingStaticModel.h"

namespace data::gamedata {

// The static game data: the server's catalogue of definitions as id-keyed tables, read by id. This is the
// part the template runtime models read; the static game data itself implements the whole catalogue.
class IGameStaticModel {
  public:
    using LevelingTable = IdTable<std::shared_ptr<records::templates::LevelingStaticModel>>;

    virtual ~IGameStaticModel() = default;

    // The whole levelling table; never reports.
    [[nodiscard]] virtual const LevelingTable& GetLeveling() const = 0;
};

}  // namespace data::gamedata
