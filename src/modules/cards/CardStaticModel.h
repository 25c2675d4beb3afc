#pragma once

#include <string>
#include <vector>

#include "core/json/JsonConcepts.h"
#include "core/json/JsonDocumentUnit.h"
#include "core/json/JsonFwd.h"
#include "core/json/JsonRecordUnit.h"

namespace modules::cards {

// Reads a card's "prices" table into its fragments table: the first row, each value to the nearest
// integer with halves to the even neighbour. Never written.
struct CardPricesSetter {
    std::vector<int>& fragmentsToLevelUp;
};

// One card definition of the static game data.
struct CardStaticModel {
    std::string id;
    int arena = 0;
    int tier = 0;
    std::string iconName;
    std::string bonusId;  // the bonus definition this card drives
    int maxLevel = 0;
    std::vector<int> fragmentsToLevelUp;  // fragments needed, by current level

    virtual ~CardStaticModel() = default;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("arena", arena);
        v("tier", tier);
        v("icon", iconName);
        v("bonus", bonusId);
        v("max_level", maxLevel);
        v("fragmentsToLevelUp", fragmentsToLevelUp);
        // Named after the table it rebuilds, so that a document carrying both lets the prices win.
        CardPricesSetter prices{fragmentsToLevelUp};
        v("prices", prices, core::json::SkipNull);
    }
};

}  // namespace modules::cards

template <>
struct core::json::JsonAdapter<modules::cards::CardPricesSetter> {
    static Json Write(const modules::cards::CardPricesSetter&);
    static void Read(const Json& in, modules::cards::CardPricesSetter& target);
};

SALON_JSON_RECORD_IN_OWN_UNIT(modules::cards::CardStaticModel);
SALON_JSON_DOCUMENT_IN_OWN_UNIT(modules::cards::CardStaticModel);
