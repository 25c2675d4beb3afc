/*
 * Describes one kind of item: its type, stacking, stats, crafting needs and price. Describe passes
 * each field with its JSON key to a visitor, and the accessors give callers values they can change
 * without touching the definition. Item holds this object by shared pointer and reads most of its
 * own answers from it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace data::records::templates {

// One item definition (table "items" of the static game data).
class ItemStaticModel {
  public:
    virtual ~ItemStaticModel() = default;

    std::optional<std::string> id;
    std::optional<std::string> type;  // an ItemType name
    bool is_stackable = false;
    // Item::StackSize returns this number without looking at is_stackable, so callers must check
    // both.
    int stack_size = 0;
    std::optional<std::vector<std::string>> categories;  // ItemCategory names
    std::optional<std::string> definition_key;           // description key
    // These are the definition's own lists; Item builds its modifiers from the lists of the same
    // name in the player's record.
    std::optional<std::vector<std::string>> stats_modified;
    std::optional<std::vector<std::string>> stats_modified_values;
    std::optional<std::vector<std::string>> crafting_materials;
    // No list length is checked in this class, so compare sizes before using one index on two
    // lists.
    std::optional<std::vector<int>> crafting_amount;
    std::optional<std::vector<std::string>> crafting_stats;
    std::optional<std::vector<int>> crafting_stats_amount;
    std::optional<std::string> crafting_currency;
    int crafting_cost = 0;
    std::optional<std::vector<std::string>> find_in_levels;
    std::optional<std::vector<int>> sell_price;

    // Fresh copies of the lists, none when absent.
    [[nodiscard]] std::optional<std::vector<std::string>> Categories() const { return categories; }
    [[nodiscard]] std::optional<std::vector<std::string>> StatsModified() const { return stats_modified; }
    [[nodiscard]] std::optional<std::vector<std::string>> StatsModifiedValues() const {
        return stats_modified_values;
    }
    [[nodiscard]] std::optional<std::vector<std::string>> CraftingMaterials() const {
        return crafting_materials;
    }
    [[nodiscard]] std::optional<std::vector<int>> CraftingAmount() const { return crafting_amount; }
    [[nodiscard]] std::optional<std::vector<std::string>> CraftingStats() const { return crafting_stats; }
    [[nodiscard]] std::optional<std::vector<int>> CraftingStatsAmount() const {
        return crafting_stats_amount;
    }
    // Stores an empty list first when the document had none.
    [[nodiscard]] std::vector<std::string> FindInLevels() {
        // This getter changes the record and so cannot be const. After the first call on an absent
        // list, Describe passes on an empty list where it passed none before.
        if (!find_in_levels) find_in_levels.emplace();
        return *find_in_levels;
    }
    // The first entry of "sell_price"; 0 when it is empty or absent.
    [[nodiscard]] int SellPrice() const {
        // The emptiness test guards front(), which is undefined on an empty vector. A list of 50
        // and 80 gives 50.
        return sell_price && !sell_price->empty() ? sell_price->front() : 0;
    }

    // Fields are passed as lvalues, so a visitor can fill them as well as read them. The string is
    // the key in the data and must stay the same when a member is renamed.
    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("type", type);
        v("is_stackable", is_stackable);
        v("stack_size", stack_size);
        v("categories", categories);
        v("definition_key", definition_key);
        v("stats_modified", stats_modified);
        v("stats_modified_values", stats_modified_values);
        v("crafting_materials", crafting_materials);
        v("crafting_amount", crafting_amount);
        v("crafting_stats", crafting_stats);
        v("crafting_stats_amount", crafting_stats_amount);
        v("crafting_currency", crafting_currency);
        v("crafting_cost", crafting_cost);
        v("find_in_levels", find_in_levels);
        v("sell_price", sell_price);
    }
};

}  // namespace data::records::templates

SALON_JSON_RECORD_IN_OWN_UNIT(data::records::templates::ItemStaticModel);
