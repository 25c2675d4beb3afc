#pragma once

#include <string>

namespace data::gamedata {

// The player's state as the server keeps it, as id-keyed tables that server replies fill in place. This is
// the part the template runtime models use; the dynamic game data itself implements every table.
class IGameDynamicModel {
  public:
    virtual ~IGameDynamicModel() = default;

    // Removers: an absent id changes nothing.
    virtual void RemoveItem(const std::string& id) = 0;
};

}  // namespace data::gamedata
