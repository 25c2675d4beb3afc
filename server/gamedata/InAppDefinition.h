#pragma once

#include <optional>
#include <string>

namespace server::gamedata {

// What the server reads of a store product: its store id and the up to three resources it grants.
struct InAppDefinition {
    std::optional<std::string> sku;  // the store's product id; a receipt for another product is refused
    std::optional<std::string> resource1;
    int amount1 = 0;
    std::optional<std::string> resource2;
    int amount2 = 0;
    std::optional<std::string> resource3;
    int amount3 = 0;

    template <class V>
    void Describe(V& v) {
        v("sku", sku);
        v("resource1", resource1);
        v("amount1", amount1);
        v("resource2", resource2);
        v("amount2", amount2);
        v("resource3", resource3);
        v("amount3", amount3);
    }
};

}  // namespace server::gamedata
