#pragma once

#include <string>

#include "core/json/JsonRecordUnit.h"

namespace modules::cards {

// The player's state of one card, as the server keeps it.
struct CardDynamicModel {
    std::string id;
    std::string templateId;
    int level = 0;
    int tokens = 0;  // fragments owned

    virtual ~CardDynamicModel() = default;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("templateId", templateId);
        v("level", level);
        v("tokens", tokens);
    }
};

}  // namespace modules::cards

SALON_JSON_RECORD_IN_OWN_UNIT(modules::cards::CardDynamicModel);
