/*
 * Keeps the player's records in tables by id and answers an interface written in terms of the
 * template record types. Getters hand out base-class pointers through FindIn, and most setters
 * cast back down to the game's own type through StoreIn. JSON passes through Describe, whose
 * visitor walks the members in a fixed order. UseJsonSystem has to run before that reading,
 * because the tables and replaced objects get their service from it, and the Serialized strings
 * stay empty without it. The main character is not stored separately: it is looked up from
 * main_player_id and characters whenever it is needed.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/json/IJsonSystem.h"
#include "core/json/JsonFwd.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/ReplyTables.h"
#include "data/records/friends/FriendModel.h"
#include "data/records/friends/SuggestedFriendsModel.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace core::json {
// Describe only compares against this type, so a declaration is enough and the writer's header
// need not be included.
class JsonWriter;
}  // namespace core::json

namespace data::gamedata {

// The player's server-side state over a game's own record types. A reply's "dynamicData" object is read
// into it in place, member by member: "main_player_id" is set; the merge tables keep the records they hold
// (see MergeTable) and the sales tables are replaced whole (see ReplaceTable); the inbox and the friend
// lists are replaced by what arrives. "gameVariables" is read from replies and never written out.
//
// A game adds its own tables by describing them after these, and binds them to the JSON service by
// overriding UseJsonSystem.
template <class TPlayer, class TCharacter, class TItems, class TBuilding, class TInventory, class TProgress,
          class TQuest, class TQuestGroup, class TStatisticsModel, class TInbox, class TSale,
          class TIncrementalSale, class TFriend, class TSuggestedFriends>
class GameDynamicModel : public IGameDynamicModel {
    // The base-class checks support both directions of access: getters convert a game's record to
    // its template base implicitly, and StoreIn casts a base pointer back to the game's type.
    static_assert(std::is_base_of_v<records::templates::PlayerDynamicModel, TPlayer>);
    // The constructor makes a character without arguments, hence the second condition.
    static_assert(std::is_base_of_v<records::templates::CharacterDynamicModel, TCharacter> &&
                  std::is_default_constructible_v<TCharacter>);
    static_assert(std::is_base_of_v<records::templates::ItemDynamicModel, TItems>);
    static_assert(std::is_base_of_v<records::templates::BuildingDynamicModel, TBuilding>);
    static_assert(std::is_base_of_v<records::templates::InventoryDynamicModel, TInventory>);
    static_assert(std::is_base_of_v<records::quests::ProgressDynamicModel, TProgress>);
    static_assert(std::is_base_of_v<records::quests::QuestDynamicModel, TQuest>);
    static_assert(std::is_base_of_v<records::quests::QuestGroupDynamicModel, TQuestGroup>);
    static_assert(std::is_base_of_v<records::quests::StatisticsDynamicModel, TStatisticsModel>);
    static_assert(std::is_base_of_v<records::inbox::InBoxModel, TInbox>);
    static_assert(std::is_base_of_v<records::sales::SaleDynamicModel, TSale>);
    static_assert(std::is_base_of_v<records::sales::IncrementalSaleDynamicModel, TIncrementalSale>);
    static_assert(std::is_base_of_v<records::friends::FriendModel, TFriend>);
    static_assert(std::is_base_of_v<records::friends::SuggestedFriendsModel, TSuggestedFriends>);

  public:
    // Records are held by shared pointer, so one that a getter handed out stays alive after its
    // entry is erased or replaced; the holder then has a record the model no longer knows.
    template <class R>
    using Merged = MergeTable<std::shared_ptr<R>>;
    template <class R>
    using Replaced = ReplaceTable<std::shared_ptr<R>>;

    // With this entry and the default of main_player_id, MainCharacter answers a record before any
    // reply has come, and a first reply that carries only "main_player" has a record to update.
    GameDynamicModel() { characters.Set(std::string(kMainPlayerId), std::make_shared<TCharacter>()); }
    // A memberwise copy would share the records through their pointers, so a change made through
    // one model would show in the other.
    GameDynamicModel(const GameDynamicModel&) = delete;
    GameDynamicModel& operator=(const GameDynamicModel&) = delete;

    // With no value here there is no main character, and MainCharacter answers null whatever the
    // characters table holds.
    std::optional<std::string> main_player_id = std::string(kMainPlayerId);
    Merged<TPlayer> players;
    Merged<TCharacter> characters;
    Merged<TItems> items;
    Merged<TBuilding> buildings;
    Merged<TInventory> inventories;
    Merged<TProgress> progress;  // by template id
    Merged<TQuest> quests;
    Merged<TQuestGroup> questGroups;
    Merged<TStatisticsModel> statistics;
    Replaced<TSale> sales;
    Replaced<TIncrementalSale> incrementalSales;
    // Both chest tables use the template record itself instead of a game's own type, which is why
    // their setters need no cast.
    Merged<records::templates::ChestDynamicModel> playerChests;
    Merged<records::templates::ChestDynamicModel> freeChests;
    // These come from replies: the class has getters for variables but no setter or remover.
    MergeTable<std::shared_ptr<GameVariableModel>> gameVariables;  // by variable name
    // Single objects, not tables by id, so they have no count, id list or remover here.
    ReplacedObject<TInbox> inbox;
    ReplacedObject<TFriend> friends;
    ReplacedObject<TSuggestedFriends> suggested_friends;

    // Container injection: takes the JSON service.
    void Inject(platform::DiContainer& container) {
        // The call is virtual, so a game's override also binds the tables it adds.
        UseJsonSystem(container.Resolve<core::json::IJsonSystem>());
    }

    // Binds every member that reads replies by its own rule to the service.
    virtual void UseJsonSystem(std::shared_ptr<const core::json::IJsonSystem> json) {
        // Kept for Serialized, while the loop below hands the same service to the members.
        json_ = json;
        // The element type is spelled out because the members have different types and share only
        // the JsonBound base, so it could not be deduced. main_player_id is absent since it is a
        // plain value with no rule of its own. An override should call this version as well as
        // bind its own tables, otherwise the members listed here are left without the service.
        for (JsonBound* member : std::initializer_list<JsonBound*>{
                 &players, &characters, &items, &buildings, &inventories, &progress, &quests, &questGroups,
                 &statistics, &sales, &incrementalSales, &playerChests, &freeChests, &gameVariables, &inbox,
                 &friends, &suggested_friends}) {
            member->UseJsonSystem(json);
        }
    }

    // The keys are the names used in the document and mix two styles, such as "questGroups" and
    // "suggested_friends", so they must not be made uniform. A game that adds tables calls this
    // version first and then describes its own.
    template <class V>
    void Describe(V& v) {
        v("main_player_id", main_player_id);
        v("players", players);
        v("characters", characters);
        v("items", items);
        v("buildings", buildings);
        v("inventories", inventories);
        v("progress", progress);
        v("quests", quests);
        v("questGroups", questGroups);
        v("statistics", statistics);
        v("sales", sales);
        v("incrementalSales", incrementalSales);
        v("playerChests", playerChests);
        v("freeChests", freeChests);
        // Settled at compile time: the instantiation for JsonWriter contains no such call, and any
        // other visitor type gets the table. The comparison is for the exact type, so a class
        // derived from JsonWriter would count as another visitor.
        if constexpr (!std::is_same_v<V, core::json::JsonWriter>) v("gameVariables", gameVariables);
        v("inbox", inbox);
        v("friends", friends);
        v("suggested_friends", suggested_friends);
        // A view of characters[main_player_id], described last so that it follows a new id or a new
        // character of the same reply: a reply updates that record in place, and is dropped when there
        // is none.
        std::shared_ptr<TCharacter> mainPlayer = MainCharacter();
        // The visitor receives a local pointer. Changes to the record it points at reach the
        // model, because the table shares that record, but a different pointer put into this
        // variable would be lost when the method returns.
        v("main_player", mainPlayer);
    }

    // Looked up on each call, so the answer follows a changed main_player_id or a replaced entry
    // at once. It is null when the id has no value, when the table lacks it, or when its entry is
    // empty. Unlike GetMainCharacter, it keeps the game's own type.
    [[nodiscard]] std::shared_ptr<TCharacter> MainCharacter() const {
        return main_player_id ? FindIn(characters, *main_player_id) : nullptr;
    }

    [[nodiscard]] records::IdList Players() const override { return players.Ids(); }
    // The ids of the other characters, copied into a list of their own. The entry left out is the
    // one under the constant kMainPlayerId, whatever main_player_id holds. With entries
    // kMainPlayerId, "a" and "b" the result has two ids, while GetCharacterCount answers 3.
    [[nodiscard]] std::vector<std::string> Characters() const override {
        std::vector<std::string> ids;
        for (const auto& [id, character] : characters) {
            if (id != kMainPlayerId) ids.push_back(id);
        }
        return ids;
    }
    [[nodiscard]] records::IdList Items() const override { return items.Ids(); }
    [[nodiscard]] records::IdList Buildings() const override { return buildings.Ids(); }
    [[nodiscard]] records::IdList Inventories() const override { return inventories.Ids(); }
    [[nodiscard]] records::IdList Progress() const override { return progress.Ids(); }
    [[nodiscard]] records::IdList Quests() const override { return quests.Ids(); }
    [[nodiscard]] records::IdList QuestsGroups() const override { return questGroups.Ids(); }
    [[nodiscard]] records::IdList Statistics() const override { return statistics.Ids(); }
    [[nodiscard]] records::IdList Sales() const override { return sales.Ids(); }
    [[nodiscard]] records::IdList IncrementalSales() const override { return incrementalSales.Ids(); }
    [[nodiscard]] records::IdList PlayerChests() const override { return playerChests.Ids(); }
    [[nodiscard]] records::IdList FreeChests() const override { return freeChests.Ids(); }

    // A missing id is logged here, whereas the other lookups by id answer null silently. An id
    // that is present with an empty record also gives null, but without the message.
    [[nodiscard]] std::shared_ptr<records::templates::PlayerDynamicModel> GetPlayer(
        const std::string& id) const override {
        const auto it = players.find(id);
        if (it != players.end()) return it->second;
        platform::Log::Error("#GameData# GetPlayer: there is no player with id " + id);
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<records::templates::CharacterDynamicModel> GetCharacter(
        const std::string& id) const override {
        return FindIn(characters, id);
    }
    [[nodiscard]] std::shared_ptr<records::templates::ItemDynamicModel> GetItem(
        const std::string& id) const override {
        return FindIn(items, id);
    }
    [[nodiscard]] std::shared_ptr<records::templates::BuildingDynamicModel> GetBuilding(
        const std::string& id) const override {
        return FindIn(buildings, id);
    }
    [[nodiscard]] std::shared_ptr<records::templates::InventoryDynamicModel> GetInventory(
        const std::string& id) const override {
        return FindIn(inventories, id);
    }
    [[nodiscard]] std::shared_ptr<records::templates::InventoryDynamicModel> GetInventoryByTemplateId(
        const std::string& templateId) const override {
        // The table is keyed by the inventory's id, so finding a template id takes a walk. The
        // first match in table order wins when several inventories share a template, and empty
        // entries are skipped before their templateId is read.
        for (const auto& [id, inventory] : inventories) {
            if (inventory && inventory->templateId == templateId) return inventory;
        }
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<records::quests::ProgressDynamicModel> GetProgressByTemplateId(
        const std::string& templateId) const override {
        // This table is already keyed by template id, so a direct lookup does, with no walk as for
        // inventories.
        return FindIn(progress, templateId);
    }
    [[nodiscard]] int GetProgressLevel(const std::string& templateId) const override {
        const auto record = FindIn(progress, templateId);
        // The -1 tells "no progress record" apart from a record whose level is 0; callers that do
        // arithmetic with the level must test for it first.
        return record ? record->currentLevel : -1;
    }
    [[nodiscard]] std::shared_ptr<records::quests::QuestDynamicModel> GetQuest(
        const std::string& id) const override {
        return FindIn(quests, id);
    }
    [[nodiscard]] std::shared_ptr<records::quests::QuestGroupDynamicModel> GetQuestGroup(
        const std::string& id) const override {
        return FindIn(questGroups, id);
    }
    [[nodiscard]] std::shared_ptr<records::quests::StatisticsDynamicModel> GetStatistic(
        const std::string& id) const override {
        return FindIn(statistics, id);
    }
    // Null for as long as the inbox holds no object.
    [[nodiscard]] std::shared_ptr<records::inbox::InBoxModel> GetInbox() const override {
        return inbox.value;
    }
    [[nodiscard]] std::shared_ptr<records::sales::SaleDynamicModel> GetSale(
        const std::string& id) const override {
        return FindIn(sales, id);
    }
    [[nodiscard]] std::shared_ptr<records::sales::IncrementalSaleDynamicModel> GetIncrementalSale(
        const std::string& id) const override {
        return FindIn(incrementalSales, id);
    }
    [[nodiscard]] std::shared_ptr<records::templates::ChestDynamicModel> GetPlayerChest(
        const std::string& id) const override {
        return FindIn(playerChests, id);
    }
    [[nodiscard]] std::shared_ptr<records::templates::ChestDynamicModel> GetFreeChest(
        const std::string& id) const override {
        return FindIn(freeChests, id);
    }
    [[nodiscard]] std::shared_ptr<records::templates::CharacterDynamicModel> GetMainCharacter()
        const override {
        return MainCharacter();
    }
    // The vector is the caller's own, but its pointers are shared with the table, so changing a
    // building through it changes the model. Empty entries are copied too, so an element can be
    // null.
    [[nodiscard]] std::vector<std::shared_ptr<records::templates::BuildingDynamicModel>> GetBuildingsArray()
        const override {
        std::vector<std::shared_ptr<records::templates::BuildingDynamicModel>> all;
        all.reserve(buildings.size());
        for (const auto& [id, building] : buildings) all.push_back(building);
        return all;
    }

    // The interface passes the template type, so this setter and those like it go through StoreIn
    // to recover the game's type. The caller must pass a record created as that type or one
    // derived from it.
    void SetPlayer(const std::string& id,
                   std::shared_ptr<records::templates::PlayerDynamicModel> player) override {
        StoreIn(players, id, std::move(player));
    }
    void SetCharacter(const std::string& id,
                      std::shared_ptr<records::templates::CharacterDynamicModel> character) override {
        StoreIn(characters, id, std::move(character));
    }
    void SetItem(const std::string& id, std::shared_ptr<records::templates::ItemDynamicModel> item) override {
        StoreIn(items, id, std::move(item));
    }
    void SetBuilding(const std::string& id,
                     std::shared_ptr<records::templates::BuildingDynamicModel> building) override {
        StoreIn(buildings, id, std::move(building));
    }
    void SetInventory(const std::string& id,
                      std::shared_ptr<records::templates::InventoryDynamicModel> inventory) override {
        StoreIn(inventories, id, std::move(inventory));
    }
    void SetProgress(const std::string& id,
                     std::shared_ptr<records::quests::ProgressDynamicModel> record) override {
        StoreIn(progress, id, std::move(record));
    }
    void SetQuest(const std::string& id, std::shared_ptr<records::quests::QuestDynamicModel> quest) override {
        StoreIn(quests, id, std::move(quest));
    }
    void SetQuestsGroup(const std::string& id,
                        std::shared_ptr<records::quests::QuestGroupDynamicModel> questGroup) override {
        StoreIn(questGroups, id, std::move(questGroup));
    }
    void SetStatistic(const std::string& id,
                      std::shared_ptr<records::quests::StatisticsDynamicModel> statistic) override {
        StoreIn(statistics, id, std::move(statistic));
    }
    void SetSale(const std::string& id, std::shared_ptr<records::sales::SaleDynamicModel> sale) override {
        StoreIn(sales, id, std::move(sale));
    }
    void SetIncrementalSale(const std::string& id,
                            std::shared_ptr<records::sales::IncrementalSaleDynamicModel> sale) override {
        StoreIn(incrementalSales, id, std::move(sale));
    }
    void SetPlayerChest(const std::string& id,
                        std::shared_ptr<records::templates::ChestDynamicModel> chest) override {
        // The table's record type is already the parameter's type, so the pointer goes in as it
        // is, without StoreIn.
        playerChests.Set(id, std::move(chest));
    }
    void SetFreeChest(const std::string& id,
                      std::shared_ptr<records::templates::ChestDynamicModel> chest) override {
        freeChests.Set(id, std::move(chest));
    }

    void RemovePlayer(const std::string& id) override { players.erase(id); }
    // Removing the entry that main_player_id names makes MainCharacter answer null until a
    // character is stored under that id again.
    void RemoveCharacter(const std::string& id) override { characters.erase(id); }
    void RemoveItem(const std::string& id) override { items.erase(id); }
    void RemoveBuilding(const std::string& id) override { buildings.erase(id); }
    void RemoveInventory(const std::string& id) override { inventories.erase(id); }
    void RemoveProgress(const std::string& id) override { progress.erase(id); }
    void RemoveQuest(const std::string& id) override { quests.erase(id); }
    void RemoveQuestsGroup(const std::string& id) override { questGroups.erase(id); }
    void RemoveStatistic(const std::string& id) override { statistics.erase(id); }
    void RemoveSale(const std::string& id) override { sales.erase(id); }
    void RemoveIncrementalSale(const std::string& id) override { incrementalSales.erase(id); }
    void RemovePlayerChest(const std::string& id) override { playerChests.erase(id); }
    void RemoveFreeChest(const std::string& id) override { freeChests.erase(id); }

    // Counts are of entries, including those that hold an empty record, so a count can exceed the
    // number of records the getters can return.
    [[nodiscard]] int GetPlayerCount() const override { return Count(players); }
    [[nodiscard]] int GetCharacterCount() const override { return Count(characters); }
    [[nodiscard]] int GetItemCount() const override { return Count(items); }
    [[nodiscard]] int GetBuildingCount() const override { return Count(buildings); }
    [[nodiscard]] int GetInventoryCount() const override { return Count(inventories); }
    [[nodiscard]] int GetProgressCount() const override { return Count(progress); }
    [[nodiscard]] int GetQuestsCount() const override { return Count(quests); }
    [[nodiscard]] int GetQuestsGroupsCount() const override { return Count(questGroups); }
    [[nodiscard]] int GetStatisticsCount() const override { return Count(statistics); }
    [[nodiscard]] int GetSalesCount() const override { return Count(sales); }
    [[nodiscard]] int GetIncrementalSalesCount() const override { return Count(incrementalSales); }
    [[nodiscard]] int GetPlayerChestsCount() const override { return Count(playerChests); }
    [[nodiscard]] int GetFreeChestsCount() const override { return Count(freeChests); }

    [[nodiscard]] std::string GetSerializedPlayerData() const override { return Serialized(players); }
    [[nodiscard]] std::string GetSerializedCharacterData() const override { return Serialized(characters); }
    [[nodiscard]] std::string GetSerializedItemsData() const override { return Serialized(items); }
    [[nodiscard]] std::string GetSerializedBuildingsData() const override { return Serialized(buildings); }
    [[nodiscard]] std::string GetSerializedInventoryData() const override { return Serialized(inventories); }
    [[nodiscard]] std::string GetSerializedProgressData() const override { return Serialized(progress); }
    [[nodiscard]] std::string GetSerializedQuestsData() const override { return Serialized(quests); }
    [[nodiscard]] std::string GetSerializedQuestsGroupsData() const override {
        return Serialized(questGroups);
    }
    [[nodiscard]] std::string GetSerializedStatisticsData() const override { return Serialized(statistics); }
    [[nodiscard]] std::string GetSerializedSalesData() const override { return Serialized(sales); }
    [[nodiscard]] std::string GetSerializedIncrementalSalesData() const override {
        return Serialized(incrementalSales);
    }
    [[nodiscard]] std::string GetSerializedPlayerChestData() const override {
        return Serialized(playerChests);
    }
    [[nodiscard]] std::string GetSerializedFreeChestData() const override { return Serialized(freeChests); }

    [[nodiscard]] std::int64_t GetVariableLong(const std::string& name,
                                               std::int64_t defaultValue) const override {
        const auto variable = FindIn(gameVariables, name);
        // The default serves twice: it is the answer when the variable is missing, and it is
        // passed to the record's own conversion when the variable exists.
        return variable ? variable->GetAsLong(defaultValue) : defaultValue;
    }
    [[nodiscard]] std::optional<std::string> GetVariableString(
        const std::string& name, std::optional<std::string> defaultValue) const override {
        const auto variable = FindIn(gameVariables, name);
        // Only the chosen branch of the conditional runs, so the default is moved from only when a
        // variable was found and is still intact when it is the answer itself.
        return variable ? variable->GetAsString(std::move(defaultValue)) : defaultValue;
    }
    [[nodiscard]] platform::DateTime GetVariableDateTime(const std::string& name,
                                                         platform::DateTime defaultValue) const override {
        const auto variable = FindIn(gameVariables, name);
        return variable ? variable->GetAsDateTime(defaultValue) : defaultValue;
    }
    [[nodiscard]] double GetVariableDouble(const std::string& name, double defaultValue) const override {
        const auto variable = FindIn(gameVariables, name);
        return variable ? variable->GetAsDouble(defaultValue) : defaultValue;
    }
    [[nodiscard]] std::shared_ptr<Sprite> GetVariableSprite(
        const std::string& name, std::shared_ptr<Sprite> defaultSprite) const override {
        const auto variable = FindIn(gameVariables, name);
        // As for strings, the default sprite is given away only on the branch that does not return
        // it.
        return variable ? variable->GetAsSprite(std::move(defaultSprite)) : defaultSprite;
    }
    // A reference to the live table, not a snapshot: later replies and Clear show through it, and
    // it must not be used after the model is gone.
    [[nodiscard]] const VariableTable& GetGameVariables() const override { return gameVariables; }
    [[nodiscard]] Variables GetVariablesStartingWith(const std::string& startWithString) const override {
        // The prefix is captured by value, so the filter can still be asked after this call has
        // returned and the argument is gone. The match is case-sensitive: "event_" accepts
        // "event_start" but not "Event_start". An empty prefix accepts every name.
        return Variables(gameVariables, [startWithString](const std::string& name, const auto&) {
            return name.starts_with(startWithString);
        });
    }

    // Does nothing at this level; being virtual, it can be overridden by a game that stores its
    // state.
    void Save() override {}

    // Empties the tables only: main_player_id, the inbox and both friend members keep their
    // values. The character made by the constructor goes too and is not made again, so
    // MainCharacter answers null until one is stored or read under the current id.
    void Clear() override {
        players.clear();
        characters.clear();
        items.clear();
        buildings.clear();
        inventories.clear();
        progress.clear();
        quests.clear();
        questGroups.clear();
        statistics.clear();
        sales.clear();
        incrementalSales.clear();
        playerChests.clear();
        freeChests.clear();
        gameVariables.clear();
    }

  protected:
    // Uses find, so asking for an unknown id adds no entry. The pointer is returned by value and
    // shares ownership with the table. Null stands for both a missing id and an empty entry; a
    // caller that must tell them apart has to search the table itself, as GetPlayer does.
    template <class Table>
    [[nodiscard]] static auto FindIn(const Table& table, const std::string& id) ->
        typename Table::mapped_type {
        const auto it = table.find(id);
        return it == table.end() ? nullptr : it->second;
    }

    // Stores the record when it is of the table's own type, an empty entry otherwise.
    template <class Table, class Base>
    static void StoreIn(Table& table, const std::string& id, std::shared_ptr<Base> record) {
        // The cast is checked at run time and yields null for a record of another type. Storing a
        // plain template character in a table of a derived type therefore leaves the id listed and
        // counted, while its getter answers null.
        table.Set(id,
                  std::dynamic_pointer_cast<typename Table::mapped_type::element_type>(std::move(record)));
    }

    template <class Table>
    [[nodiscard]] static int Count(const Table& table) {
        // The interface counts in int, so the table's unsigned size is narrowed explicitly.
        return static_cast<int>(table.size());
    }

    template <class Table>
    [[nodiscard]] std::string Serialized(const Table& table) const {
        // The cast presents the table as its plain IdTable base, so merge and replace tables are
        // handed to the serializer in the same form. An empty string results both when no service
        // is bound and when the serializer gives no value, so callers cannot tell these cases
        // apart.
        return json_ ? json_
                           ->SerializeObject(
                               static_cast<const records::IdTable<typename Table::mapped_type>&>(table))
                           .value_or("")
                     : std::string();
    }

  private:
    // Null until UseJsonSystem runs. Ownership is shared, so the service stays alive at least as
    // long as this model holds it.
    std::shared_ptr<const core::json::IJsonSystem> json_;
};

}  // namespace data::gamedata
