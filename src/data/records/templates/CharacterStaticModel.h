#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace data::records::templates {

// One character definition (table "characters" of the static game data).
class CharacterStaticModel {
  public:
    virtual ~CharacterStaticModel() = default;

    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> view;
    int rarity = 0;
    int max_level = 0;
    std::optional<std::vector<std::string>> evolution_items;
    std::optional<std::vector<int>> evolution_quantity;
    std::optional<std::vector<std::string>> evolution_resources;
    std::optional<std::vector<int>> evolution_amounts;
    std::optional<std::string> evolution_target;  // id of the character it evolves into
    std::optional<std::vector<int>> experience_required;
    std::optional<std::string> exp_curve;  // a leveling curve id
    std::optional<std::vector<int>> hp;    // minimum and maximum health
    std::optional<std::string> hp_curve;   // a leveling curve id

    // Fresh copies of the lists, none when absent.
    [[nodiscard]] std::optional<std::vector<std::string>> EvolutionItems() const { return evolution_items; }
    [[nodiscard]] std::optional<std::vector<int>> EvolutionQuantity() const { return evolution_quantity; }
    // Ten empty entries when the list is absent.
    [[nodiscard]] std::vector<std::string> EvolutionResources() const {
        return evolution_resources ? *evolution_resources : std::vector<std::string>(10);
    }
    [[nodiscard]] std::optional<std::vector<int>> EvolutionAmount() const { return evolution_amounts; }
    [[nodiscard]] std::optional<std::vector<int>> ExperienceRequired() const { return experience_required; }
    [[nodiscard]] std::optional<std::vector<int>> HP() const { return hp; }

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("name", name);
        v("view", view);
        v("rarity", rarity);
        v("max_level", max_level);
        v("evolution_items", evolution_items);
        v("evolution_quantity", evolution_quantity);
        v("evolution_resources", evolution_resources);
        v("evolution_amounts", evolution_amounts);
        v("evolution_target", evolution_target);
        v("experience_required", experience_required);
        v("exp_curve", exp_curve);
        v("hp", hp);
        v("hp_curve", hp_curve);
    }
};

}  // namespace data::records::templates

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::templates::CharacterStaticModel);
