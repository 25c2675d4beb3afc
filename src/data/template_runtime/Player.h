#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "data/records/templates/PlayerDynamicModel.h"
#include "data/template_runtime/Character.h"

namespace data::template_runtime {

// A template player at run time: its record and the characters it owns.
class Player {
  public:
    // Init is virtual, but a constructor runs the one of the class being built.
    explicit Player(std::shared_ptr<records::templates::PlayerDynamicModel> data) {
        Player::Init(std::move(data));
    }
    virtual ~Player() = default;

    virtual void Init(std::shared_ptr<records::templates::PlayerDynamicModel> data) {
        Data = std::move(data);
    }

    std::shared_ptr<records::templates::PlayerDynamicModel> Data;
    std::vector<std::shared_ptr<Character>> OwnedCharacters;
};

}  // namespace data::template_runtime
