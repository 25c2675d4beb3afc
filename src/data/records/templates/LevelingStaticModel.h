#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace data::records::templates {

// One levelling curve (table "leveling" of the static game data), sampled from the first level up.
class LevelingStaticModel {
  public:
    virtual ~LevelingStaticModel() = default;

    std::optional<std::string> id;
    std::optional<std::vector<float>> curve;

    [[nodiscard]] std::optional<std::vector<float>> Curve() const { return curve; }

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("curve", curve);
    }
};

}  // namespace data::records::templates

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::templates::LevelingStaticModel);
