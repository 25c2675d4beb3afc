#pragma once

#include <memory>
#include <string_view>

#include "core/json/JsonFwd.h"

namespace data::gamedata {

// What a game-data document is read into: the object that holds the static data in its "gameData" member
// (a login or refresh call, or a GameDataDocument); the document's other members fill its other members.
class IGameDataTarget {
  public:
    virtual ~IGameDataTarget() = default;
    // Populates the target from the document text through the JSON service; false when that fails.
    [[nodiscard]] virtual bool Populate(const core::json::IJsonSystem& json, std::string_view content) = 0;
};

// The plain shape of a game-data document: {"gameData": {tables...}}. Declare `gameData` with the model's
// own type, so that its own tables are read.
template <class TModel>
struct GameDataDocument {
    std::shared_ptr<TModel> gameData;

    template <class V>
    void Describe(V& v) {
        v("gameData", gameData);
    }
};

}  // namespace data::gamedata
