#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/IModel.h"
#include "data/records/stats/StatModifier.h"
#include "data/records/templates/ItemCategory.h"
#include "data/records/templates/ItemDynamicModel.h"
#include "data/records/templates/ItemStaticModel.h"
#include "data/records/templates/ItemType.h"
#include "platform/di/Factory.h"

namespace data::records::templates {

// A template item at run time: its definition, the player's record, and the stat modifiers the record
// names, which equipping the item adds to a character's stats.
class Item : public core::mvc::IModel {
  public:
    using Factory =
        platform::Factory<Item(std::shared_ptr<ItemStaticModel>, std::shared_ptr<ItemDynamicModel>)>;
    using Modifiers = std::vector<std::shared_ptr<stats::StatModifier>>;

    Item(std::shared_ptr<ItemStaticModel> templateModel, std::shared_ptr<ItemDynamicModel> data);

    // The record's "id".
    [[nodiscard]] std::string Id() const override;
    void SetId(std::string id) override;

    virtual void Init(std::shared_ptr<ItemStaticModel> templateModel, std::shared_ptr<ItemDynamicModel> data);
    // Rebuilds the modifiers from the record's "stats_modified" and "stats_modified_values", index by index:
    // an empty or unknown stat name (or NONE) gives no modifier; each value is an equipped-level modifier
    // text (see StatModifierFactory::Parse).
    virtual void CreateAndSetModifiers();
    // Raises the record's stored level by one.
    virtual void LevelUp();
    virtual void Refresh();

    std::shared_ptr<ItemStaticModel> Template;
    std::shared_ptr<ItemDynamicModel> Data;
    const ItemType* Type = &ItemType::NONE();
    std::vector<const ItemCategory*> Categories;

    [[nodiscard]] const Modifiers& GetModifiers() const { return modifiers_; }
    [[nodiscard]] bool HasCategory(const ItemCategory& category) const;

    // The record's "templateId".
    [[nodiscard]] std::string TemplateId() const;
    [[nodiscard]] int Quantity() const;
    void SetQuantity(int quantity);
    // The stored level is counted from 0; Level from 1. Setting stores the value as given.
    [[nodiscard]] int Level() const;
    void SetLevel(int level);
    [[nodiscard]] bool IsStackable() const;
    [[nodiscard]] int StackSize() const;
    [[nodiscard]] std::optional<std::string> DescriptionKey() const;
    // The record's lists.
    [[nodiscard]] const std::optional<std::vector<std::string>>& StatsModified() const;
    [[nodiscard]] const std::optional<std::vector<std::string>>& StatsModifiedValues() const;
    // Copies of the definition's lists.
    [[nodiscard]] std::optional<std::vector<std::string>> StatsStaticModified() const;
    [[nodiscard]] std::optional<std::vector<std::string>> StatsStaticModifiedValues() const;
    [[nodiscard]] std::optional<std::vector<std::string>> CraftingMaterials() const;
    [[nodiscard]] std::optional<std::vector<int>> CraftingAmount() const;
    [[nodiscard]] std::optional<std::vector<std::string>> CraftingStats() const;
    [[nodiscard]] std::optional<std::vector<int>> CraftingStatsAmount() const;
    [[nodiscard]] std::optional<std::string> GetCraftingCurrency() const;
    [[nodiscard]] int GetCraftingCost() const;

  private:
    Modifiers modifiers_;
};

}  // namespace data::records::templates
