#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework_extras/clans/ClanDynamicModel.h"

namespace framework_extras::clans {

// What a player state that carries clans offers: the clan records by id, filled in place by replies.
class IClansContainer {
  public:
    virtual ~IClansContainer() = default;
    [[nodiscard]] virtual std::vector<std::string> Clans() const = 0;
    // None for an id the state does not hold.
    [[nodiscard]] virtual std::shared_ptr<ClanDynamicModel> GetClan(const std::string& id) const = 0;
};

}  // namespace framework_extras::clans
