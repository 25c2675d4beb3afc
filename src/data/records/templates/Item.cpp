/*
 * Joins an item definition with the player's record and derives the item's type, categories and
 * stat modifiers from them. Init resets these derived parts and rebuilds them, and Refresh
 * rebuilds the modifiers alone after the record has changed. The accessors read through the two
 * shared pointers, either of which may be null: getters then return a neutral value and setters do
 * nothing.
 */
#include "data/records/templates/Item.h"

#include <algorithm>
#include <utility>

#include "data/records/stats/StatModifierFactory.h"
#include "data/records/stats/StatType.h"
#include "platform/log/Log.h"

namespace data::records::templates {

namespace {

// StatsModified and StatsModifiedValues return references, so their "no record" answer needs an
// object that outlives the call.
const std::optional<std::vector<std::string>> kNoList;

}  // namespace

// Init is virtual, but a constructor runs the one of the class being built, as every override must allow.
Item::Item(std::shared_ptr<ItemStaticModel> templateModel, std::shared_ptr<ItemDynamicModel> data) {
    Item::Init(std::move(templateModel), std::move(data));
}

std::string Item::Id() const { return Data ? Data->id.value_or("") : std::string(); }

void Item::SetId(std::string id) {
    if (Data) Data->id = std::move(id);
}

void Item::Init(std::shared_ptr<ItemStaticModel> templateModel, std::shared_ptr<ItemDynamicModel> data) {
    modifiers_.clear();
    Template = std::move(templateModel);
    Data = std::move(data);
    // Type and categories are reset before parsing, so a second Init with a null definition keeps
    // nothing of the first.
    Type = &ItemType::NONE();
    Categories.clear();
    if (Template && Template->type) {
        // Type is replaced only when Parse returns an entry, so it is never null after Init.
        if (const auto* type = core::EnumBaseType::Parse<ItemType>(*Template->type)) Type = type;
    }
    if (Template && Template->categories)
        Categories = core::EnumBaseType::Parse<ItemCategory>(*Template->categories);
    // The qualified name bypasses virtual dispatch: an override of CreateAndSetModifiers is not
    // run from here, but it is run from Refresh.
    Item::CreateAndSetModifiers();
}

void Item::CreateAndSetModifiers() {
    modifiers_.clear();
    if (!Data || !Data->stats_modified) return;
    const auto& names = *Data->stats_modified;
    const std::vector<std::string> noValues;
    // An absent value list counts as an empty one, so each valid stat name then ends in the
    // warning below.
    const auto& values = Data->stats_modified_values ? *Data->stats_modified_values : noValues;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        const auto* type = core::EnumBaseType::Parse<stats::StatType>(names[i]);
        if (!type || type->Equals(&stats::StatType::NONE())) continue;
        // Both lists share the index, so a skipped name still uses up its value. With three valid
        // names and two values, the first two become modifiers and the third is logged and left
        // out.
        if (i >= values.size()) {
            platform::Log::Warning("#Item# Item " + Id() + " has no modifier value for " + names[i]);
            continue;
        }
        modifiers_.push_back(stats::StatModifierFactory::Parse(values[i], *type, false, false,
                                                               stats::EStatValueType::Equipped));
    }
}

void Item::LevelUp() {
    // Only the stored number changes; the modifiers stay as they were built until Refresh or
    // CreateAndSetModifiers runs.
    if (Data) ++Data->level;
}

void Item::Refresh() { CreateAndSetModifiers(); }

bool Item::HasCategory(const ItemCategory& category) const {
    return std::any_of(Categories.begin(), Categories.end(),
                       [&category](const ItemCategory* c) { return category.Equals(c); });
}

std::string Item::TemplateId() const { return Data ? Data->templateId.value_or("") : std::string(); }
int Item::Quantity() const { return Data ? Data->quantity : 0; }
void Item::SetQuantity(int quantity) {
    if (Data) Data->quantity = quantity;
}
// A stored 0 reads as level 1, as does an item without a record. SetLevel(4) makes Level() return
// 5, so passing Level() back to SetLevel raises the item by one.
int Item::Level() const { return Data ? Data->level + 1 : 1; }
void Item::SetLevel(int level) {
    if (Data) Data->level = level;
}
bool Item::IsStackable() const { return Template && Template->is_stackable; }
int Item::StackSize() const { return Template ? Template->stack_size : 0; }
std::optional<std::string> Item::DescriptionKey() const {
    return Template ? Template->definition_key : std::nullopt;
}

const std::optional<std::vector<std::string>>& Item::StatsModified() const {
    // The reference leads into the record itself, so it is valid only while that record lives.
    return Data ? Data->stats_modified : kNoList;
}
const std::optional<std::vector<std::string>>& Item::StatsModifiedValues() const {
    return Data ? Data->stats_modified_values : kNoList;
}
std::optional<std::vector<std::string>> Item::StatsStaticModified() const {
    return Template ? Template->StatsModified() : std::nullopt;
}
std::optional<std::vector<std::string>> Item::StatsStaticModifiedValues() const {
    return Template ? Template->StatsModifiedValues() : std::nullopt;
}
std::optional<std::vector<std::string>> Item::CraftingMaterials() const {
    return Template ? Template->CraftingMaterials() : std::nullopt;
}
std::optional<std::vector<int>> Item::CraftingAmount() const {
    return Template ? Template->CraftingAmount() : std::nullopt;
}
std::optional<std::vector<std::string>> Item::CraftingStats() const {
    return Template ? Template->CraftingStats() : std::nullopt;
}
std::optional<std::vector<int>> Item::CraftingStatsAmount() const {
    return Template ? Template->CraftingStatsAmount() : std::nullopt;
}
std::optional<std::string> Item::GetCraftingCurrency() const {
    return Template ? Template->crafting_currency : std::nullopt;
}
// A result of 0 can mean a cost of 0 or no definition at all.
int Item::GetCraftingCost() const { return Template ? Template->crafting_cost : 0; }

}  // namespace data::records::templates
