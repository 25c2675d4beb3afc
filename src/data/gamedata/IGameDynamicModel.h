#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/gamedata/FilteredValues.h"
#include "data/gamedata/GameVariableModel.h"
#include "data/records/IdTable.h"
#include "data/records/inbox/InBoxModel.h"
#include "data/records/quests/ProgressDynamicModel.h"
#include "data/records/quests/QuestDynamicModel.h"
#include "data/records/quests/QuestGroupDynamicModel.h"
#include "data/records/quests/StatisticsDynamicModel.h"
#include "data/records/sales/IncrementalSaleDynamicModel.h"
#include "data/records/sales/SaleDynamicModel.h"
#include "data/records/templates/BuildingDynamicModel.h"
#include "data/records/templates/CharacterDynamicModel.h"
#include "data/records/templates/ChestDynamicModel.h"
#include "data/records/templates/InventoryDynamicModel.h"
#include "data/records/templates/ItemDynamicModel.h"
#include "data/records/templates/PlayerDynamicModel.h"
#include "platform/values/DateTime.h"

namespace data::gamedata {

// The player's state as the server keeps it, as id-keyed tables that server replies fill in place.
// Lookups answer none for an absent id.
class IGameDynamicModel {
  public:
    using VariableTable = records::IdTable<std::shared_ptr<GameVariableModel>>;
    using Variables = FilteredValues<std::shared_ptr<GameVariableModel>>;

    static constexpr std::string_view kMainPlayerId = "MAIN_PLAYER";

    virtual ~IGameDynamicModel() = default;

    // Live views of the tables' ids, except Characters: a new list of every id but "MAIN_PLAYER".
    [[nodiscard]] virtual records::IdList Players() const = 0;
    [[nodiscard]] virtual std::vector<std::string> Characters() const = 0;
    [[nodiscard]] virtual records::IdList Items() const = 0;
    [[nodiscard]] virtual records::IdList Buildings() const = 0;
    [[nodiscard]] virtual records::IdList Inventories() const = 0;
    [[nodiscard]] virtual records::IdList Progress() const = 0;
    [[nodiscard]] virtual records::IdList Quests() const = 0;
    [[nodiscard]] virtual records::IdList QuestsGroups() const = 0;
    [[nodiscard]] virtual records::IdList Statistics() const = 0;
    [[nodiscard]] virtual records::IdList Sales() const = 0;
    [[nodiscard]] virtual records::IdList IncrementalSales() const = 0;
    [[nodiscard]] virtual records::IdList PlayerChests() const = 0;
    [[nodiscard]] virtual records::IdList FreeChests() const = 0;

    // The id should be present: an absent one logs an error and answers none.
    [[nodiscard]] virtual std::shared_ptr<records::templates::PlayerDynamicModel> GetPlayer(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::templates::CharacterDynamicModel> GetCharacter(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::templates::ItemDynamicModel> GetItem(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::templates::BuildingDynamicModel> GetBuilding(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::templates::InventoryDynamicModel> GetInventory(
        const std::string& id) const = 0;
    // The first inventory in table order whose "templateId" is the given one.
    [[nodiscard]] virtual std::shared_ptr<records::templates::InventoryDynamicModel> GetInventoryByTemplateId(
        const std::string& templateId) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::quests::ProgressDynamicModel> GetProgressByTemplateId(
        const std::string& templateId) const = 0;
    // That record's "currentLevel", -1 without a record.
    [[nodiscard]] virtual int GetProgressLevel(const std::string& templateId) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::quests::QuestDynamicModel> GetQuest(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::quests::QuestGroupDynamicModel> GetQuestGroup(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::quests::StatisticsDynamicModel> GetStatistic(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::inbox::InBoxModel> GetInbox() const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::sales::SaleDynamicModel> GetSale(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::sales::IncrementalSaleDynamicModel> GetIncrementalSale(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::templates::ChestDynamicModel> GetPlayerChest(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::templates::ChestDynamicModel> GetFreeChest(
        const std::string& id) const = 0;
    // characters[main_player_id], none when that id is absent.
    [[nodiscard]] virtual std::shared_ptr<records::templates::CharacterDynamicModel> GetMainCharacter()
        const = 0;
    [[nodiscard]] virtual std::vector<std::shared_ptr<records::templates::BuildingDynamicModel>>
    GetBuildingsArray() const = 0;

    // Writers: store the record under the id, replacing any there; a record that is not of the table's own
    // record type is stored as an empty entry.
    virtual void SetPlayer(const std::string& id,
                           std::shared_ptr<records::templates::PlayerDynamicModel> player) = 0;
    virtual void SetCharacter(const std::string& id,
                              std::shared_ptr<records::templates::CharacterDynamicModel> character) = 0;
    virtual void SetItem(const std::string& id,
                         std::shared_ptr<records::templates::ItemDynamicModel> item) = 0;
    virtual void SetBuilding(const std::string& id,
                             std::shared_ptr<records::templates::BuildingDynamicModel> building) = 0;
    virtual void SetInventory(const std::string& id,
                              std::shared_ptr<records::templates::InventoryDynamicModel> inventory) = 0;
    virtual void SetProgress(const std::string& id,
                             std::shared_ptr<records::quests::ProgressDynamicModel> progress) = 0;
    virtual void SetQuest(const std::string& id,
                          std::shared_ptr<records::quests::QuestDynamicModel> quest) = 0;
    virtual void SetQuestsGroup(const std::string& id,
                                std::shared_ptr<records::quests::QuestGroupDynamicModel> questGroup) = 0;
    virtual void SetStatistic(const std::string& id,
                              std::shared_ptr<records::quests::StatisticsDynamicModel> statistic) = 0;
    virtual void SetSale(const std::string& id, std::shared_ptr<records::sales::SaleDynamicModel> sale) = 0;
    virtual void SetIncrementalSale(const std::string& id,
                                    std::shared_ptr<records::sales::IncrementalSaleDynamicModel> sale) = 0;
    virtual void SetPlayerChest(const std::string& id,
                                std::shared_ptr<records::templates::ChestDynamicModel> chest) = 0;
    virtual void SetFreeChest(const std::string& id,
                              std::shared_ptr<records::templates::ChestDynamicModel> chest) = 0;

    // Removers: an absent id changes nothing.
    virtual void RemovePlayer(const std::string& id) = 0;
    virtual void RemoveCharacter(const std::string& id) = 0;
    virtual void RemoveItem(const std::string& id) = 0;
    virtual void RemoveBuilding(const std::string& id) = 0;
    virtual void RemoveInventory(const std::string& id) = 0;
    virtual void RemoveProgress(const std::string& id) = 0;
    virtual void RemoveQuest(const std::string& id) = 0;
    virtual void RemoveQuestsGroup(const std::string& id) = 0;
    virtual void RemoveStatistic(const std::string& id) = 0;
    virtual void RemoveSale(const std::string& id) = 0;
    virtual void RemoveIncrementalSale(const std::string& id) = 0;
    virtual void RemovePlayerChest(const std::string& id) = 0;
    virtual void RemoveFreeChest(const std::string& id) = 0;

    // Table counts; the characters count includes "MAIN_PLAYER".
    [[nodiscard]] virtual int GetPlayerCount() const = 0;
    [[nodiscard]] virtual int GetCharacterCount() const = 0;
    [[nodiscard]] virtual int GetItemCount() const = 0;
    [[nodiscard]] virtual int GetBuildingCount() const = 0;
    [[nodiscard]] virtual int GetInventoryCount() const = 0;
    [[nodiscard]] virtual int GetProgressCount() const = 0;
    [[nodiscard]] virtual int GetQuestsCount() const = 0;
    [[nodiscard]] virtual int GetQuestsGroupsCount() const = 0;
    [[nodiscard]] virtual int GetStatisticsCount() const = 0;
    [[nodiscard]] virtual int GetSalesCount() const = 0;
    [[nodiscard]] virtual int GetIncrementalSalesCount() const = 0;
    [[nodiscard]] virtual int GetPlayerChestsCount() const = 0;
    [[nodiscard]] virtual int GetFreeChestsCount() const = 0;

    // One table as the JSON service writes it; empty text when it cannot be written.
    [[nodiscard]] virtual std::string GetSerializedPlayerData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedCharacterData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedItemsData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedBuildingsData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedInventoryData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedProgressData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedQuestsData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedQuestsGroupsData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedStatisticsData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedSalesData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedIncrementalSalesData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedPlayerChestData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedFreeChestData() const = 0;

    // A present variable answers through its typed reader (logging a mismatch or an unreadable value); an
    // absent one answers the default silently.
    [[nodiscard]] virtual std::int64_t GetVariableLong(const std::string& name,
                                                       std::int64_t defaultValue) const = 0;
    [[nodiscard]] virtual std::optional<std::string> GetVariableString(
        const std::string& name, std::optional<std::string> defaultValue) const = 0;
    [[nodiscard]] virtual platform::DateTime GetVariableDateTime(const std::string& name,
                                                                 platform::DateTime defaultValue) const = 0;
    [[nodiscard]] virtual double GetVariableDouble(const std::string& name, double defaultValue) const = 0;
    [[nodiscard]] virtual std::shared_ptr<Sprite> GetVariableSprite(
        const std::string& name, std::shared_ptr<Sprite> defaultSprite) const = 0;
    [[nodiscard]] virtual const VariableTable& GetGameVariables() const = 0;
    // The variables whose name begins with the text, lazily, in table order.
    [[nodiscard]] virtual Variables GetVariablesStartingWith(const std::string& startWithString) const = 0;

    // The state is refilled from the server at each start; there is nothing to save.
    virtual void Save() = 0;
    // Empties the tables from players to gameVariables, "MAIN_PLAYER" included; main_player_id, the inbox
    // and the friend lists keep their values.
    virtual void Clear() = 0;
};

}  // namespace data::gamedata
