/*
 * Holds a game's static definitions in tables keyed by text id and serves them through an
 * interface that knows only base record types. Tables are filled either by a document reader that
 * walks them through Describe, or by setters that narrow a single record to the game's own type
 * first. Reading goes the other way: a getter finds the typed record through Lookup and returns it
 * as a shared pointer to its base. An absent id yields an empty result and a missing-definition
 * report. Because reading a document merges into what is already there, Clear has to run first
 * when old entries must not survive.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/gamedata/GameStaticModelBase.h"

namespace data::gamedata {

// The static game data over a game's own record types. Each table maps a text id to a record, is created
// empty, is never replaced, and is read from the document's "gameData" object under its member name: a
// record whose id is in the document replaces the one under that id, ids the document lacks stay.
//
// A game closes it over its records and adds its own tables by describing them after these:
//
//   class SalonStaticModel : public GameStaticModel<SalonInApp, ..., QuestGroupStaticModel> {
//     public:
//       IdTable<std::shared_ptr<ZoneStaticModel>> zones;
//       template <class V> void Describe(V& v) { GameStaticModel::Describe(v); v("zones", zones); }
//   };
template <class TInApps, class TInGames, class TResources, class TCharacters, class TLeveling, class TItems,
          class TBuildings, class TInventory, class TConfig, class TGachaSpin, class TBundle, class TArena,
          class TQuest, class TQuestGroup>
class GameStaticModel : public GameStaticModelBase {
    // These checks tie each type parameter to the base record that the virtual interface speaks
    // in. The getters rely on them to convert a shared pointer to the game's type into one to the
    // base, and the setters to cast back down. The base type itself also passes, so a game without
    // extra fields for a record can name the base directly. A wrong argument, or two swapped ones,
    // stops here with a short error instead of deep inside a getter.
    static_assert(std::is_base_of_v<records::sales::InAppStaticModel, TInApps>);
    static_assert(std::is_base_of_v<InGameStaticModel, TInGames>);
    static_assert(std::is_base_of_v<records::templates::ResourceStaticModel, TResources>);
    static_assert(std::is_base_of_v<records::templates::CharacterStaticModel, TCharacters>);
    static_assert(std::is_base_of_v<records::templates::LevelingStaticModel, TLeveling>);
    static_assert(std::is_base_of_v<records::templates::ItemStaticModel, TItems>);
    static_assert(std::is_base_of_v<records::templates::BuildingStaticModel, TBuildings>);
    static_assert(std::is_base_of_v<records::templates::InventoryStaticModel, TInventory>);
    static_assert(std::is_base_of_v<ConfigurationStaticModel, TConfig>);
    static_assert(std::is_base_of_v<records::templates::GachaSpinStaticModel, TGachaSpin>);
    static_assert(std::is_base_of_v<records::templates::BundleModel, TBundle>);
    static_assert(std::is_base_of_v<records::templates::ArenaStaticModel, TArena>);
    static_assert(std::is_base_of_v<records::quests::QuestStaticModel, TQuest>);
    static_assert(std::is_base_of_v<records::quests::QuestGroupStaticModel, TQuestGroup>);

  public:
    // Entries are shared pointers, so a record handed out by a getter stays alive after its table
    // is cleared or its entry replaced. An entry may also be null, and code that walks a table has
    // to allow for that.
    template <class R>
    using Table = records::IdTable<std::shared_ptr<R>>;

    // The configuration is kept in a table like the other records, but GetConfiguration asks for
    // this one key only. A document must therefore put the record under "config" inside the
    // "config" table for it to be found.
    static constexpr std::string_view kConfigurationId = "config";

    // The values are plain strings rather than record pointers, which is why GetCrc does its own
    // search instead of going through Lookup.
    records::IdTable<std::string> crcList;
    Table<TInApps> inApps;
    Table<TInGames> inGames;
    Table<TResources> resources;
    Table<TCharacters> characters;
    // Unlike its neighbours this table is typed on the base record, because GetLeveling hands out
    // the whole table by reference and a table of the game's own type could not be returned as a
    // table of the base type. TLeveling is enforced in SetLeveling instead.
    LevelingTable leveling;
    Table<TItems> items;
    Table<TBuildings> buildings;
    Table<TInventory> inventories;
    Table<TConfig> config;
    Table<TGachaSpin> spins;
    Table<TBundle> bundles;
    Table<TArena> arenas;
    Table<TQuestGroup> questGroups;
    Table<TQuest> quests;
    // The chest type is fixed and not a template parameter, so chests need neither a check above
    // nor a cast in SetChest.
    Table<records::templates::ChestStaticModel> chests;

    // Passes each table by reference together with its name, so a visitor can fill it as well as
    // read it. Being a template it cannot be virtual: a derived class that declares its own
    // Describe hides this one, and must call it or these tables are left out. A table added to
    // this class needs a line here and one in Clear.
    template <class V>
    void Describe(V& v) {
        // The strings are the member names looked up in the document, so renaming one changes the
        // data format, even if the C++ field keeps its name.
        v("crcList", crcList);
        v("inApps", inApps);
        v("inGames", inGames);
        v("resources", resources);
        v("characters", characters);
        v("leveling", leveling);
        v("items", items);
        v("buildings", buildings);
        v("inventories", inventories);
        v("config", config);
        v("spins", spins);
        v("bundles", bundles);
        v("arenas", arenas);
        v("questGroups", questGroups);
        v("quests", quests);
        v("chests", chests);
    }

    // The id queries go straight to the table and send no report, so callers can find out what
    // exists without the error that a getter raises for an unknown id.
    [[nodiscard]] records::IdList Crcs() const override { return crcList.Ids(); }
    [[nodiscard]] records::IdList InApps() const override { return inApps.Ids(); }
    [[nodiscard]] records::IdList InGames() const override { return inGames.Ids(); }
    [[nodiscard]] records::IdList Resources() const override { return resources.Ids(); }
    [[nodiscard]] records::IdList Characters() const override { return characters.Ids(); }
    [[nodiscard]] records::IdList Levelings() const override { return leveling.Ids(); }
    [[nodiscard]] records::IdList Items() const override { return items.Ids(); }
    [[nodiscard]] records::IdList Buildings() const override { return buildings.Ids(); }
    [[nodiscard]] records::IdList Inventories() const override { return inventories.Ids(); }
    [[nodiscard]] records::IdList Configurations() const override { return config.Ids(); }
    [[nodiscard]] records::IdList GachaSpins() const override { return spins.Ids(); }
    [[nodiscard]] records::IdList Bundles() const override { return bundles.Ids(); }
    [[nodiscard]] records::IdList Arenas() const override { return arenas.Ids(); }
    [[nodiscard]] records::IdList QuestGroups() const override { return questGroups.Ids(); }
    [[nodiscard]] records::IdList Quests() const override { return quests.Ids(); }
    [[nodiscard]] records::IdList Chests() const override { return chests.Ids(); }

    // An unknown id gives empty text after the report. A stored empty checksum looks the same to
    // the caller; only the report tells the two apart.
    [[nodiscard]] std::string GetCrc(const std::string& id) const override {
        const auto it = crcList.find(id);
        if (it != crcList.end()) return it->second;
        this->SendMissingDefinitionError("Crc", id);
        return {};
    }
    [[nodiscard]] std::shared_ptr<records::sales::InAppStaticModel> GetInApp(
        const std::string& id) const override {
        // Lookup returns a pointer to the game's type, which converts to the base pointer on
        // return. The label is used only for the report: an absent id "gold" gives "Missing static
        // of type InApp with id gold".
        return Lookup(inApps, "InApp", id);
    }
    [[nodiscard]] std::shared_ptr<InGameStaticModel> GetInGame(const std::string& id) const override {
        return Lookup(inGames, "InGame", id);
    }
    [[nodiscard]] std::shared_ptr<records::templates::ResourceStaticModel> GetResource(
        const std::string& id) const override {
        return Lookup(resources, "Resource", id);
    }
    [[nodiscard]] std::shared_ptr<records::templates::CharacterStaticModel> GetCharacter(
        const std::string& id) const override {
        return Lookup(characters, "Character", id);
    }
    // This is the live table, not a copy. Later calls to SetLeveling or Clear show through the
    // reference, which must not be used after this object is gone. No id is involved, so nothing
    // is reported here.
    [[nodiscard]] const LevelingTable& GetLeveling() const override { return leveling; }
    [[nodiscard]] std::shared_ptr<records::templates::ItemStaticModel> GetItem(
        const std::string& id) const override {
        return Lookup(items, "Item", id);
    }
    [[nodiscard]] std::shared_ptr<records::templates::BuildingStaticModel> GetBuilding(
        const std::string& id) const override {
        return Lookup(buildings, "Building", id);
    }
    [[nodiscard]] std::shared_ptr<records::templates::InventoryStaticModel> GetInventory(
        const std::string& id) const override {
        return Lookup(inventories, "Inventory", id);
    }
    [[nodiscard]] std::shared_ptr<ConfigurationStaticModel> GetConfiguration() const override {
        // Lookup takes its id as a std::string, hence the conversion from the string view. Without
        // a "config" entry the caller gets null, and each such call sends the report again.
        return Lookup(config, "Configuration", std::string(kConfigurationId));
    }
    [[nodiscard]] std::shared_ptr<records::templates::GachaSpinStaticModel> GetGachaSpin(
        const std::string& id) const override {
        // Reports name this type "Spin", not "GachaSpin", which matters when searching logs or
        // analytics for it.
        return Lookup(spins, "Spin", id);
    }
    [[nodiscard]] std::shared_ptr<records::templates::BundleModel> GetBundleModel(
        const std::string& id) const override {
        return Lookup(bundles, "Bundle", id);
    }
    [[nodiscard]] std::shared_ptr<records::templates::ArenaStaticModel> GetArena(
        const std::string& id) const override {
        return Lookup(arenas, "Arena", id);
    }
    [[nodiscard]] std::shared_ptr<records::quests::QuestGroupStaticModel> GetQuestGroup(
        const std::string& id) const override {
        return Lookup(questGroups, "QuestGroup", id);
    }
    [[nodiscard]] std::shared_ptr<records::quests::QuestStaticModel> GetQuest(
        const std::string& id) const override {
        return Lookup(quests, "Quest", id);
    }
    [[nodiscard]] std::shared_ptr<records::templates::ChestStaticModel> GetChest(
        const std::string& id) const override {
        return Lookup(chests, "Chest", id);
    }

    // Builds a new vector in table order on each call. The vector is the caller's own, but the
    // records in it are shared with the table. Null entries are copied too, so the result has
    // exactly as many elements as the table and callers must check each pointer.
    [[nodiscard]] std::vector<std::shared_ptr<records::templates::ResourceStaticModel>> GetResourcesArray()
        const override {
        std::vector<std::shared_ptr<records::templates::ResourceStaticModel>> all;
        all.reserve(resources.size());
        for (const auto& [id, resource] : resources) all.push_back(resource);
        return all;
    }

    // Null entries are skipped, and finding no flagged record is a normal answer that sends no
    // report. For example, with "a" unflagged and key "b" flagged with record id "gem", the result
    // is "gem", not "b".
    [[nodiscard]] std::optional<std::string> GetPremiumResourceId() const override {
        // The record's own id, not its key: the first flagged one in table order decides.
        for (const auto& [key, resource] : resources) {
            if (resource && resource->premium) return resource->id;
        }
        return std::nullopt;
    }

    void SetCrc(const std::string& id, const std::string& value) override { crcList.Set(id, value); }
    void SetInApp(const std::string& id, std::shared_ptr<records::sales::InAppStaticModel> inApp) override {
        // The dynamic cast keeps the table to the game's own type. A record of another type, such
        // as a plain base record where TInApps is a derived class, casts to null, and null is what
        // the table is given; no error is raised here. The other casting setters work the same
        // way. On success the table shares ownership of the record with the caller.
        inApps.Set(id, std::dynamic_pointer_cast<TInApps>(inApp));
    }
    void SetInGame(const std::string& id, std::shared_ptr<InGameStaticModel> inGame) override {
        inGames.Set(id, std::dynamic_pointer_cast<TInGames>(inGame));
    }
    void SetResource(const std::string& id,
                     std::shared_ptr<records::templates::ResourceStaticModel> resource) override {
        resources.Set(id, std::dynamic_pointer_cast<TResources>(resource));
    }
    void SetCharacter(const std::string& id,
                      std::shared_ptr<records::templates::CharacterStaticModel> character) override {
        characters.Set(id, std::dynamic_pointer_cast<TCharacters>(character));
    }
    // The cast serves only as a test. The pointer passed on is the argument itself, since the
    // element type of this table is already the base.
    void SetLeveling(const std::string& id,
                     std::shared_ptr<records::templates::LevelingStaticModel> levelingRecord) override {
        // The table holds the base record, but only the game's own levelling type is accepted.
        leveling.Set(id, std::dynamic_pointer_cast<TLeveling>(levelingRecord) ? levelingRecord : nullptr);
    }
    void SetItem(const std::string& id, std::shared_ptr<records::templates::ItemStaticModel> item) override {
        items.Set(id, std::dynamic_pointer_cast<TItems>(item));
    }
    void SetBuilding(const std::string& id,
                     std::shared_ptr<records::templates::BuildingStaticModel> building) override {
        buildings.Set(id, std::dynamic_pointer_cast<TBuildings>(building));
    }
    void SetInventory(const std::string& id,
                      std::shared_ptr<records::templates::InventoryStaticModel> inventory) override {
        inventories.Set(id, std::dynamic_pointer_cast<TInventory>(inventory));
    }
    void SetGachaSpin(const std::string& id,
                      std::shared_ptr<records::templates::GachaSpinStaticModel> gachaSpin) override {
        spins.Set(id, std::dynamic_pointer_cast<TGachaSpin>(gachaSpin));
    }
    void SetArena(const std::string& id,
                  std::shared_ptr<records::templates::ArenaStaticModel> arena) override {
        arenas.Set(id, std::dynamic_pointer_cast<TArena>(arena));
    }
    void SetQuestGroup(const std::string& id,
                       std::shared_ptr<records::quests::QuestGroupStaticModel> questGroup) override {
        questGroups.Set(id, std::dynamic_pointer_cast<TQuestGroup>(questGroup));
    }
    void SetQuest(const std::string& id, std::shared_ptr<records::quests::QuestStaticModel> quest) override {
        quests.Set(id, std::dynamic_pointer_cast<TQuest>(quest));
    }
    void SetChest(const std::string& id,
                  std::shared_ptr<records::templates::ChestStaticModel> chest) override {
        // The parameter already has the table's element type, so the pointer can be moved in
        // without a cast, and a derived chest record is accepted as it is.
        chests.Set(id, std::move(chest));
    }

    // The text is written afresh on each call and nothing is kept, so later changes to the table
    // are not in a string obtained earlier. Empty text means there is no JSON service or the
    // writing failed.
    [[nodiscard]] std::string GetSerializedInAppData() const override { return this->Serialized(inApps); }
    [[nodiscard]] std::string GetSerializedInGameData() const override { return this->Serialized(inGames); }
    [[nodiscard]] std::string GetSerializedResourceData() const override {
        return this->Serialized(resources);
    }
    [[nodiscard]] std::string GetSerializedCharacterData() const override {
        return this->Serialized(characters);
    }
    [[nodiscard]] std::string GetSerializedLevelingData() const override {
        return this->Serialized(leveling);
    }
    [[nodiscard]] std::string GetSerializedItemData() const override { return this->Serialized(items); }
    [[nodiscard]] std::string GetSerializedBuildingData() const override {
        return this->Serialized(buildings);
    }
    [[nodiscard]] std::string GetSerializedInventoryData() const override {
        return this->Serialized(inventories);
    }
    [[nodiscard]] std::string GetSerializedConfigurationData() const override {
        return this->Serialized(config);
    }
    [[nodiscard]] std::string GetSerializedGachaSpinData() const override { return this->Serialized(spins); }
    [[nodiscard]] std::string GetSerializedArenaData() const override { return this->Serialized(arenas); }
    [[nodiscard]] std::string GetSerializedQuestGroupData() const override {
        return this->Serialized(questGroups);
    }
    [[nodiscard]] std::string GetSerializedQuestData() const override { return this->Serialized(quests); }
    [[nodiscard]] std::string GetSerializedChestData() const override { return this->Serialized(chests); }

    // Empties the tables but keeps the table objects, so a reference from GetLeveling still refers
    // to a table, now empty, while iterators into it become invalid. Records that others still
    // hold live on. A derived class with tables of its own has to override this, clear them and
    // call this version, or its old entries outlast the reset.
    void Clear() override {
        crcList.clear();
        inApps.clear();
        inGames.clear();
        resources.clear();
        characters.clear();
        leveling.clear();
        items.clear();
        buildings.clear();
        inventories.clear();
        config.clear();
        spins.clear();
        bundles.clear();
        arenas.clear();
        questGroups.clear();
        quests.clear();
        chests.clear();
    }

  protected:
    // The record under the id (none for an empty entry), or none after the missing-definition report.
    template <class R>
    [[nodiscard]] std::shared_ptr<R> Lookup(const Table<R>& table, std::string_view label,
                                            const std::string& id) const {
        // Only an absent key is reported. With "gold" mapped to a record and "gem" to null, "gold"
        // returns the record, "gem" returns null silently, and "ruby" returns null after the
        // report. Callers must therefore check the result in both cases.
        const auto it = table.find(id);
        if (it != table.end()) return it->second;
        this->SendMissingDefinitionError(label, id);
        return nullptr;
    }
};

}  // namespace data::gamedata
