/*
 * Carries three optional id lists between JSON and memory, with Describe pairing each key with the
 * field of the same name.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace data::records::templates {

// The ids of what a template player owns.
class PlayerDynamicModel {
  public:
    virtual ~PlayerDynamicModel() = default;

    // Optional keeps a list that was never given apart from one that is present but empty.
    std::optional<std::vector<std::string>> ownedCharactersId;
    std::optional<std::vector<std::string>> ownedItemsId;
    std::optional<std::vector<std::string>> ownedBuildingsId;

    template <class V>
    void Describe(V& v) {
        v("ownedCharactersId", ownedCharactersId);
        v("ownedItemsId", ownedItemsId);
        v("ownedBuildingsId", ownedBuildingsId);
    }
};

}  // namespace data::records::templates

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::templates::PlayerDynamicModel);
