#pragma once

#include <string>

namespace core {

// Maps the game's achievement ids to the platform's ids; the empty text for an id it does not map.
class IAchievementsContainer {
  public:
    virtual ~IAchievementsContainer() = default;
    [[nodiscard]] virtual std::string GetAchivementNativeId(const std::string& name) const = 0;
};

}  // namespace core
