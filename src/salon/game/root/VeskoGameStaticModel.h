/*
 * Holds the salon's static tables as maps from id to a shared record, filled and written through
 * Describe and emptied by Clear. The typed lookups go through the private Find, which hands out a
 * share of the stored record. Both Describe and Clear run the base's part first and then go
 * through the salon tables by hand. A new table therefore needs a field, a line in Describe and a
 * line in Clear: without the second it is not read or written, without the third it keeps old
 * records after a Clear.
 */
#pragma once

#include <memory>
#include <string>

#include "core/json/JsonRecordUnit.h"
#include "data/gamedata/GameStaticModel.h"
#include "modules/cards/CardStaticModel.h"
#include "modules/managers/ManagerStaticModel.h"
#include "modules/schedule/ScheduleStaticModel.h"
#include "salon/game/quests/VeskoQuestStaticModel.h"
#include "salon/rules/city/VeskoCityStaticModel.h"
#include "salon/rules/config/VeskoConfigurationStaticModel.h"
#include "salon/rules/economy/marketing/MarketingStaticModel.h"
#include "salon/rules/economy/multipliers/ProfitsMultiplierStaticModel.h"
#include "salon/rules/employees/bonus/VeskoBonusStaticModel.h"
#include "salon/rules/offers/FlashOfferStaticModel.h"
#include "salon/rules/offers/boosters/VideoBoosterStaticModel.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/rules/shop/VeskoInAppStaticModel.h"
#include "salon/rules/stories/StoryCharacterStaticModel.h"
#include "salon/rules/stories/StoryStaticModel.h"
#include "salon/rules/styles/StyleStaticModel.h"
#include "salon/rules/zones/VeskoZoneStaticModel.h"
#include "salon/rules/zones/upgrades/UpgradeStaticModel.h"

namespace salon::game {

using VeskoGameStaticModelBase = data::gamedata::GameStaticModel<
    rules::VeskoInAppStaticModel, data::gamedata::InGameStaticModel,
    data::records::templates::ResourceStaticModel, data::records::templates::CharacterStaticModel,
    data::records::templates::LevelingStaticModel, data::records::templates::ItemStaticModel,
    data::records::templates::BuildingStaticModel, data::records::templates::InventoryStaticModel,
    rules::VeskoConfigurationStaticModel, data::records::templates::GachaSpinStaticModel,
    data::records::templates::BundleModel, data::records::templates::ArenaStaticModel, VeskoQuestStaticModel,
    data::records::quests::QuestGroupStaticModel>;

// The salon's static game data: the framework's tables and the fifteen salon tables. The salon's lookups
// answer the record stored under exactly that id, or none, without any report.
class VeskoGameStaticModel : public VeskoGameStaticModelBase {
  public:
    // The tables are public: the lookups below cover single records by id, while code that needs a
    // whole table walks the map itself.
    Table<rules::VeskoZoneStaticModel> zones;
    Table<rules::VeskoPeopleStaticModel> people;
    Table<rules::VeskoCityStaticModel> cities;
    Table<modules::managers::ManagerStaticModel> managers;
    Table<modules::cards::CardStaticModel> cards;  // the document's "premiumResearches"
    Table<modules::schedule::ScheduleStaticModel> schedules;
    Table<rules::VeskoBonusStaticModel> bonuses;
    // Styles have no lookup of their own here, nor do upgrades, profit multipliers, flash offers
    // and marketing; they are reached through the table.
    Table<rules::StyleStaticModel> styles;
    Table<rules::UpgradeStaticModel> upgrades;
    Table<rules::StoryStaticModel> stories;
    Table<rules::StoryCharacterStaticModel> storyCharacters;
    Table<rules::VeskoVideoBoosterStaticModel> boosters;
    Table<rules::ProfitsMultiplierStaticModel> profitsMultipliers;
    Table<rules::FlashOfferStaticModel> flashOffers;
    Table<rules::MarketingStaticModel> marketing;

    // One description serves reading and writing, since the visitor decides what happens to each
    // named table. The strings are the document's keys, so changing one cuts the table off from
    // existing documents, whereas renaming a member alone does no harm.
    template <class V>
    void Describe(V& v) {
        VeskoGameStaticModelBase::Describe(v);
        v("zones", zones);
        v("people", people);
        v("cities", cities);
        v("managers", managers);
        // The key differs from the member's name; VeskoGameDynamicModel uses the same key for the
        // player's cards.
        v("premiumResearches", cards);
        v("schedules", schedules);
        v("bonuses", bonuses);
        v("styles", styles);
        v("upgrades", upgrades);
        v("stories", stories);
        v("storyCharacters", storyCharacters);
        v("boosters", boosters);
        v("profitsMultipliers", profitsMultipliers);
        v("flashOffers", flashOffers);
        v("marketing", marketing);
    }

    // The caller shares ownership, so the record stays alive after Clear or after the table is
    // replaced. It is also not const: a change made through it is seen by everyone who holds the
    // same record.
    [[nodiscard]] std::shared_ptr<rules::VeskoZoneStaticModel> GetZone(const std::string& zoneId) const {
        return Find(zones, zoneId);
    }
    [[nodiscard]] std::shared_ptr<rules::VeskoPeopleStaticModel> GetPeople(const std::string& id) const {
        return Find(people, id);
    }
    [[nodiscard]] std::shared_ptr<rules::VeskoCityStaticModel> GetCity(const std::string& cityId) const {
        return Find(cities, cityId);
    }
    [[nodiscard]] std::shared_ptr<modules::managers::ManagerStaticModel> GetManager(
        const std::string& managerId) const {
        return Find(managers, managerId);
    }
    // Gives the card's fixed data; the player's own state of the cards is kept in
    // VeskoGameDynamicModel.
    [[nodiscard]] std::shared_ptr<modules::cards::CardStaticModel> GetCard(const std::string& cardId) const {
        return Find(cards, cardId);
    }
    [[nodiscard]] std::shared_ptr<modules::schedule::ScheduleStaticModel> GetSchedule(
        const std::string& id) const {
        return Find(schedules, id);
    }
    [[nodiscard]] std::shared_ptr<rules::VeskoBonusStaticModel> GetBonus(const std::string& id) const {
        return Find(bonuses, id);
    }
    [[nodiscard]] std::shared_ptr<rules::StoryStaticModel> GetStory(const std::string& id) const {
        return Find(stories, id);
    }
    [[nodiscard]] std::shared_ptr<rules::StoryCharacterStaticModel> GetStoryCharacter(
        const std::string& id) const {
        return Find(storyCharacters, id);
    }
    // Reads the table named boosters, whose records are video boosters.
    [[nodiscard]] std::shared_ptr<rules::VeskoVideoBoosterStaticModel> GetVideoBooster(
        const std::string& id) const {
        return Find(boosters, id);
    }

    // Empties the tables but not the records: one handed out earlier lives on with its holder and
    // is no longer the one a later lookup gives.
    void Clear() override {
        VeskoGameStaticModelBase::Clear();
        zones.clear();
        people.clear();
        cities.clear();
        managers.clear();
        cards.clear();
        schedules.clear();
        bonuses.clear();
        styles.clear();
        upgrades.clear();
        stories.clear();
        storyCharacters.clear();
        boosters.clear();
        profitsMultipliers.clear();
        flashOffers.clear();
        marketing.clear();
    }

  private:
    // Uses find rather than the index operator, which would add an empty entry for an unknown id
    // and could not be used on a const table. With only "a" stored, asking for "b" gives null and
    // the table still has one entry. An entry that holds null looks the same to the caller as a
    // missing one.
    template <class R>
    [[nodiscard]] static std::shared_ptr<R> Find(const Table<R>& table, const std::string& id) {
        const auto it = table.find(id);
        return it == table.end() ? nullptr : it->second;
    }
};

}  // namespace salon::game

// Pairs with SALON_JSON_RECORD_UNIT in the .cpp, where the record's JSON code is compiled.
SALON_JSON_RECORD_IN_OWN_UNIT(salon::game::VeskoGameStaticModel);
// The base's members, the table writers among them, are compiled once, in VeskoGameStaticModel.cpp.
extern template class data::gamedata::GameStaticModel<
    salon::rules::VeskoInAppStaticModel, data::gamedata::InGameStaticModel,
    data::records::templates::ResourceStaticModel, data::records::templates::CharacterStaticModel,
    data::records::templates::LevelingStaticModel, data::records::templates::ItemStaticModel,
    data::records::templates::BuildingStaticModel, data::records::templates::InventoryStaticModel,
    salon::rules::VeskoConfigurationStaticModel, data::records::templates::GachaSpinStaticModel,
    data::records::templates::BundleModel, data::records::templates::ArenaStaticModel,
    salon::game::VeskoQuestStaticModel, data::records::quests::QuestGroupStaticModel>;
