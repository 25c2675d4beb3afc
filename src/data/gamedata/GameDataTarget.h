/*
 * Puts a record of type T behind the IGameDataTarget interface, so that JSON can be read into it
 * by code that does not know T.
 */
#pragma once

#include <string_view>

#include "core/json/IJsonSystem.h"
#include "core/json/IJsonSystemJson.h"
#include "data/gamedata/IGameDataTarget.h"

namespace data::gamedata {

// Any record with a Describe as a target.
template <class T>
class GameDataTarget final : public IGameDataTarget {
  public:
    explicit GameDataTarget(T& target) : target_(target) {}
    [[nodiscard]] bool Populate(const core::json::IJsonSystem& json, std::string_view content) override {
        return json.PopulateObject(content, target_);
    }

  private:
    // Not owned: the record must outlive this target.
    T& target_;
};

}  // namespace data::gamedata
