#pragma once

#include <optional>
#include <string>
#include <vector>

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
