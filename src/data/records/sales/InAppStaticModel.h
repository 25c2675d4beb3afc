#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace data::records::sales {

// One store product of the static game data (table "inApps"). A resource slot is empty exactly when its
// resource text is "-".
class InAppStaticModel {
  public:
    virtual ~InAppStaticModel() = default;

    std::optional<std::string> id;
    int pseudoprice = 0;              // shown with "$" when the store has no price; a server sale's price
    std::optional<std::string> code;  // analytics item type
    std::optional<std::string> sku;   // the product id in the device's store
    std::optional<std::string> resource1;
    int amount1 = 0;
    std::optional<std::string> resource2;
    int amount2 = 0;
    std::optional<std::string> resource3;
    int amount3 = 0;
    std::optional<std::string> gacha;
    std::optional<std::string> event_name;
    bool show_in_shop = false;
    std::optional<std::vector<std::string>> fill_warehouses;  // resources whose storage the purchase fills

    // Decided from the third slot down: an empty second slot before a filled third one still counts 3.
    [[nodiscard]] int GetResourcesCount() const;
    // resource1..3 for the indexes 0..2, none for any other index.
    [[nodiscard]] std::optional<std::string> GetResourceType(int index) const;
    // amount1..3 for the indexes 0..2, 0 for any other index.
    [[nodiscard]] int GetResourceAmount(int index) const;
    // Exact comparison; a product without the list fills nothing.
    [[nodiscard]] bool IsWarehouseFilled(std::string_view resourceName) const;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("pseudoprice", pseudoprice);
        v("code", code);
        v("sku", sku);
        v("resource1", resource1);
        v("amount1", amount1);
        v("resource2", resource2);
        v("amount2", amount2);
        v("resource3", resource3);
        v("amount3", amount3);
        v("gacha", gacha);
        v("event_name", event_name);
        v("show_in_shop", show_in_shop);
        v("fill_warehouses", fill_warehouses);
    }
};

}  // namespace data::records::sales

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::sales::InAppStaticModel);
