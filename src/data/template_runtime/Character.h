#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/gamedata/IGameStaticModel.h"
#include "data/records/IdTable.h"
#include "data/records/stats/Stat.h"
#include "data/records/stats/StatsCollection.h"
#include "data/records/templates/CharacterDynamicModel.h"
#include "data/records/templates/CharacterStaticModel.h"
#include "data/records/templates/Item.h"
#include "data/template_runtime/Inventory.h"

namespace data::template_runtime {

// A template character at run time: its definition and record, its inventories by template id, and its
// stats. MAX_HP starts at the definition's "hp" range read on the "hp_curve" levelling curve at the
// record's level; HP starts at MAX_HP's current value. Items of the inventories that affect their owner
// are equipped at once; equipping adds an item's modifiers to the stats.
class Character {
  public:
    using LevelingTable = gamedata::IGameStaticModel::LevelingTable;
    using Inventories = records::IdTable<std::shared_ptr<Inventory>>;

    Character(std::shared_ptr<records::templates::CharacterStaticModel> templateModel,
              std::shared_ptr<records::templates::CharacterDynamicModel> data, LevelingTable leveling,
              Inventories inventories);
    virtual ~Character() = default;
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    std::shared_ptr<records::templates::CharacterStaticModel> Template;
    std::shared_ptr<records::templates::CharacterDynamicModel> Data;

    // With the range's minimum and maximum and n curve entries: the entry at level x n / max_level (0 for a
    // max_level of 0), clamped into the curve, gives (max - min) x entry + min, rounded up. Single
    // precision. A range of fewer than two entries or an empty curve gives 0 with an error line.
    [[nodiscard]] float CalculateStatValue(const std::vector<int>& statLimits,
                                           const std::vector<float>& curve) const;

    // Unequips everything, then equips every item of the inventories that affect their owner.
    void EquipAllItems();
    void EquipItem(const std::shared_ptr<records::templates::Item>& item);
    void UnEquipitem(const std::shared_ptr<records::templates::Item>& item);
    // By value, so that the equipped list itself may be handed in.
    void EquipItems(std::vector<std::shared_ptr<records::templates::Item>> items);
    void UnEquipItems(std::vector<std::shared_ptr<records::templates::Item>> items);
    [[nodiscard]] const std::vector<std::shared_ptr<records::templates::Item>>& EquippedItems() const {
        return equipped_;
    }

    [[nodiscard]] std::shared_ptr<Inventory> GetInventoryByTemplate(const std::string& id) const;
    [[nodiscard]] const Inventories& GetInventories() const { return inventories_; }
    [[nodiscard]] const LevelingTable& GetLeveling() const { return leveling_; }
    [[nodiscard]] std::shared_ptr<records::stats::IStat> GetStat(const records::stats::StatType& type) const;
    [[nodiscard]] float GetStatValue(const records::stats::StatType& type) const;
    [[nodiscard]] const records::stats::StatsCollection& Stats() const { return stats_; }
    // "<record id>[<template id>]".
    [[nodiscard]] std::string ToString() const;

    // Not kept alive by this character.
    [[nodiscard]] std::shared_ptr<Character> EvolutionTarget() const { return evolutionTarget_.lock(); }
    void SetEvolutionTarget(const std::shared_ptr<Character>& target) { evolutionTarget_ = target; }

    [[nodiscard]] std::string Id() const;
    [[nodiscard]] std::string staticId() const;
    [[nodiscard]] std::string TemplateId() const { return staticId(); }
    [[nodiscard]] int Level() const;
    void SetLevel(int level);
    [[nodiscard]] int ExperiencePoints() const;
    void SetExperiencePoints(int experiencePoints);
    [[nodiscard]] int Fragments() const;
    void SetFragments(int fragments);
    [[nodiscard]] int HealthPoints() const;
    void SetHealthPoints(int healthPoints);
    [[nodiscard]] std::optional<std::string> Name() const;
    [[nodiscard]] int Rarity() const;
    [[nodiscard]] int MaxLevel() const;
    [[nodiscard]] std::optional<std::vector<std::string>> InventoriesIDs() const;

    std::shared_ptr<records::stats::Stat> MAX_HP;
    std::shared_ptr<records::stats::Stat> HP;

  protected:
    // A hook for derived characters to add stats; the base adds none. The constructor runs the base's.
    virtual void SetupStats() {}

  private:
    [[nodiscard]] float InitialMaxHp() const;

    LevelingTable leveling_;
    Inventories inventories_;
    std::vector<std::shared_ptr<records::templates::Item>> equipped_;
    std::weak_ptr<Character> evolutionTarget_;
    records::stats::StatsCollection stats_;
};

}  // namespace data::template_runtime
