#pragma once

#include <string>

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
