#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/gamedata/ConfigurationStaticModel.h"
#include "data/gamedata/IGameDataTarget.h"
#include "data/gamedata/InGameStaticModel.h"
#include "data/records/IdTable.h"
#include "data/records/quests/QuestGroupStaticModel.h"
#include "data/records/quests/QuestStaticModel.h"
#include "data/records/sales/InAppStaticModel.h"
#include "data/records/templates/ArenaStaticModel.h"
#include "data/records/templates/BuildingStaticModel.h"
#include "data/records/templates/BundleModel.h"
#include "data/records/templates/CharacterStaticModel.h"
#include "data/records/templates/ChestStaticModel.h"
#include "data/records/templates/GachaSpinStaticModel.h"
#include "data/records/templates/InventoryStaticModel.h"
#include "data/records/templates/ItemStaticModel.h"
#include "data/records/templates/LevelingStaticModel.h"
#include "data/records/templates/ResourceStaticModel.h"

namespace data::gamedata {

// The static game data: the server's catalogue of definitions as id-keyed tables, read by id. Every table
// keeps its ids in table order (for a table read from a document, the document's order). A lookup of an id
// that is not in its table reports "MISSING_STATIC" to analytics, logs, and answers none.
class IGameStaticModel {
  public:
    using LevelingTable = records::IdTable<std::shared_ptr<records::templates::LevelingStaticModel>>;

    virtual ~IGameStaticModel() = default;

    // The player's server user id (preference "lpid"); empty until the first registration stores it.
    [[nodiscard]] virtual std::string LocalUserId() const = 0;
    virtual void SetLocalUserId(const std::string& userId) = 0;

    // Live views of the tables' ids.
    [[nodiscard]] virtual records::IdList Crcs() const = 0;
    [[nodiscard]] virtual records::IdList InApps() const = 0;
    [[nodiscard]] virtual records::IdList InGames() const = 0;
    [[nodiscard]] virtual records::IdList Resources() const = 0;
    [[nodiscard]] virtual records::IdList Characters() const = 0;
    [[nodiscard]] virtual records::IdList Levelings() const = 0;
    [[nodiscard]] virtual records::IdList Items() const = 0;
    [[nodiscard]] virtual records::IdList Buildings() const = 0;
    [[nodiscard]] virtual records::IdList Inventories() const = 0;
    [[nodiscard]] virtual records::IdList Configurations() const = 0;
    [[nodiscard]] virtual records::IdList GachaSpins() const = 0;
    [[nodiscard]] virtual records::IdList Bundles() const = 0;
    [[nodiscard]] virtual records::IdList Arenas() const = 0;
    [[nodiscard]] virtual records::IdList QuestGroups() const = 0;
    [[nodiscard]] virtual records::IdList Quests() const = 0;
    [[nodiscard]] virtual records::IdList Chests() const = 0;

    // Lookups by id; GetCrc answers the empty text for a missing id.
    [[nodiscard]] virtual std::string GetCrc(const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::sales::InAppStaticModel> GetInApp(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<InGameStaticModel> GetInGame(const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::templates::ResourceStaticModel> GetResource(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::templates::CharacterStaticModel> GetCharacter(
        const std::string& id) const = 0;
    // The whole levelling table; never reports.
    [[nodiscard]] virtual const LevelingTable& GetLeveling() const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::templates::ItemStaticModel> GetItem(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::templates::BuildingStaticModel> GetBuilding(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::templates::InventoryStaticModel> GetInventory(
        const std::string& id) const = 0;
    // The entry "config" of the table "config".
    [[nodiscard]] virtual std::shared_ptr<ConfigurationStaticModel> GetConfiguration() const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::templates::GachaSpinStaticModel> GetGachaSpin(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::templates::BundleModel> GetBundleModel(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::templates::ArenaStaticModel> GetArena(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::quests::QuestGroupStaticModel> GetQuestGroup(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::quests::QuestStaticModel> GetQuest(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<records::templates::ChestStaticModel> GetChest(
        const std::string& id) const = 0;

    // Every resource record in table order.
    [[nodiscard]] virtual std::vector<std::shared_ptr<records::templates::ResourceStaticModel>>
    GetResourcesArray() const = 0;
    // The "id" of the first resource in table order flagged premium; none when there is none.
    [[nodiscard]] virtual std::optional<std::string> GetPremiumResourceId() const = 0;

    // Writers: store the record under the id, replacing any there. A record that is not of the table's own
    // record type is stored as an empty entry (a later lookup answers none without a report).
    virtual void SetCrc(const std::string& id, const std::string& value) = 0;
    virtual void SetInApp(const std::string& id, std::shared_ptr<records::sales::InAppStaticModel> inApp) = 0;
    virtual void SetInGame(const std::string& id, std::shared_ptr<InGameStaticModel> inGame) = 0;
    virtual void SetResource(const std::string& id,
                             std::shared_ptr<records::templates::ResourceStaticModel> resource) = 0;
    virtual void SetCharacter(const std::string& id,
                              std::shared_ptr<records::templates::CharacterStaticModel> character) = 0;
    virtual void SetLeveling(const std::string& id,
                             std::shared_ptr<records::templates::LevelingStaticModel> leveling) = 0;
    virtual void SetItem(const std::string& id,
                         std::shared_ptr<records::templates::ItemStaticModel> item) = 0;
    virtual void SetBuilding(const std::string& id,
                             std::shared_ptr<records::templates::BuildingStaticModel> building) = 0;
    virtual void SetInventory(const std::string& id,
                              std::shared_ptr<records::templates::InventoryStaticModel> inventory) = 0;
    virtual void SetGachaSpin(const std::string& id,
                              std::shared_ptr<records::templates::GachaSpinStaticModel> gachaSpin) = 0;
    virtual void SetArena(const std::string& id,
                          std::shared_ptr<records::templates::ArenaStaticModel> arena) = 0;
    virtual void SetQuestGroup(const std::string& id,
                               std::shared_ptr<records::quests::QuestGroupStaticModel> questGroup) = 0;
    virtual void SetQuest(const std::string& id,
                          std::shared_ptr<records::quests::QuestStaticModel> quest) = 0;
    virtual void SetChest(const std::string& id,
                          std::shared_ptr<records::templates::ChestStaticModel> chest) = 0;

    // One table as the JSON service writes it; empty text when it cannot be written.
    [[nodiscard]] virtual std::string GetSerializedInAppData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedInGameData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedResourceData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedCharacterData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedLevelingData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedItemData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedBuildingData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedInventoryData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedConfigurationData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedGachaSpinData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedArenaData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedQuestGroupData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedQuestData() const = 0;
    [[nodiscard]] virtual std::string GetSerializedChestData() const = 0;

    // Empties every table.
    virtual void Clear() = 0;

    // Fills `target` from the packaged snapshot "data_bundles/" + name + "-" + crc when its MD5 is crc, or
    // else from the preferences cache when it holds that very document; false when neither serves (the
    // caller then fetches the document).
    [[nodiscard]] virtual bool UseBundleInCache(IGameDataTarget& target, const std::string& bundleName,
                                                const std::string& crc) = 0;
    // Fills `target` from `content` and, when that works, keeps the document in the preferences cache
    // under its name and the MD5 of what was received.
    [[nodiscard]] virtual bool SetAndSave(IGameDataTarget& target, const std::string& bundleName,
                                          const std::string& crc, const std::string& content) = 0;
};

}  // namespace data::gamedata
