#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "data/records/templates/PlayerDynamicModel.h"
#include "data/template_runtime/Character.h"

namespace data::records::templates {

// A template player at run time: its record and the characters it owns.
class Player {
  public:
    // Init is virtual, but a constructor runs the one of the class being built.
    explicit Player(std::shared_ptr<PlayerDynamicModel> data) { Player::Init(std::move(data)); }
    virtual ~Player() = default;

    virtual void Init(std::shared_ptr<PlayerDynamicModel> data) { Data = std::move(data); }

    std::shared_ptr<PlayerDynamicModel> Data;
    std::vector<std::shared_ptr<Character>> OwnedCharacters;
};

}  // namespace data::records::templates
