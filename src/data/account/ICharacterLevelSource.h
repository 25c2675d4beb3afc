#pragma once

#include <optional>
#include <string>

namespace data::account {

// The levels of the player's characters by character id, as the character warehouse holds them.
class ICharacterLevelSource {
  public:
    virtual ~ICharacterLevelSource() = default;
    // None when the warehouse holds no such character.
    [[nodiscard]] virtual std::optional<int> FindCharacterLevel(const std::string& characterId) const = 0;
};

}  // namespace data::account
