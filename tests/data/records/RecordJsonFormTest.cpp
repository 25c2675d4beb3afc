// The JSON form of every game-data record: each fixture lists every member in declaration order, so
// reading it and writing the record back gives the very same document.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/IJsonSystemJson.h"
#include "data/JsonServiceFixture.h"
#include "data/gamedata/ConfigurationStaticModel.h"
#include "data/gamedata/GameVariableModel.h"
#include "data/gamedata/InGameStaticModel.h"
#include "data/records/friends/FriendModel.h"
#include "data/records/friends/SuggestedFriendsModel.h"
#include "data/records/inbox/InBoxModel.h"
#include "data/records/quests/ProgressDynamicModel.h"
#include "data/records/quests/QuestDynamicModel.h"
#include "data/records/quests/QuestGroupDynamicModel.h"
#include "data/records/quests/QuestGroupStaticModel.h"
#include "data/records/quests/QuestStaticModel.h"
#include "data/records/quests/StatisticsDynamicModel.h"
#include "data/records/sales/InAppStaticModel.h"
#include "data/records/sales/IncrementalSaleDynamicModel.h"
#include "data/records/sales/SaleDynamicModel.h"
#include "data/records/seasons/SeasonRewardStaticModel.h"
#include "data/records/seasons/SeasonStaticModel.h"
#include "data/records/templates/ArenaStaticModel.h"
#include "data/records/templates/BuildingDynamicModel.h"
#include "data/records/templates/BuildingStaticModel.h"
#include "data/records/templates/BundleModel.h"
#include "data/records/templates/CharacterDynamicModel.h"
#include "data/records/templates/CharacterStaticModel.h"
#include "data/records/templates/ChestDynamicModel.h"
#include "data/records/templates/ChestStaticModel.h"
#include "data/records/templates/GachaSpinStaticModel.h"
#include "data/records/templates/InventoryDynamicModel.h"
#include "data/records/templates/InventoryStaticModel.h"
#include "data/records/templates/ItemDynamicModel.h"
#include "data/records/templates/ItemStaticModel.h"
#include "data/records/templates/LevelingStaticModel.h"
#include "data/records/templates/PlayerDynamicModel.h"
#include "data/records/templates/ResourceStaticModel.h"
#include "platform/log/LogCapture.h"

namespace data {
namespace {

using core::json::IJsonSystem;
using core::json::Json;

// One row of a round-trip test. The record's name serves only to mark a failure, while the
// function hides the record type, so rows for quite different records fit into one vector. Both
// texts are held as bare pointers and must outlive the row; string literals do, but the characters
// of a temporary std::string would not.
struct FormCase {
    const char* record;
    const char* document;
    // Reads the document into a new record and writes it back; none when either step fails.
    std::function<std::optional<std::string>(const IJsonSystem&, const char*)> readAndWrite;
};

// Builds the row for record type T. The type has to be named at the call, as in
// Form<records::templates::ArenaStaticModel>, because no argument reveals it. The name passed
// beside it is free text that nothing compares with T, so a copied row needs both changed.
template <class T>
FormCase Form(const char* record, const char* document) {
    // The lambda captures nothing: T is fixed when the template is instantiated, and the JSON
    // system and the text come in as arguments. A row can therefore be built before it is known
    // which JSON system will run it.
    return {record, document, [](const IJsonSystem& json, const char* text) -> std::optional<std::string> {
                const auto read = json.DeserializeObject<T>(text);
                // A document that can't be read becomes an empty result here, so the failure is
                // reported under the record's name instead of dereferencing a missing record.
                if (!read) return std::nullopt;
                return json.SerializeObject(*read);
            }};
}

// GoogleTest creates a new fixture object for each TEST_F, so the tests share no JSON system and
// can run alone or in any order.
class RecordJsonFormTest : public ::testing::Test {
  public:
    std::shared_ptr<core::json::JsonSystem> json = datatest::MakeJsonSystem();
};

// Runs the rows in turn, each one reading its document into a record, writing that record and
// comparing the result with the document. The function must return void, because ASSERT_TRUE
// leaves it with a plain return. A failed read or write therefore skips the remaining rows of the
// list, whereas a mere difference between the documents is noted and the next row still runs.
void ExpectSameDocument(const IJsonSystem& json, const std::vector<FormCase>& cases) {
    for (const FormCase& c : cases) {
        // All rows fail on the same source lines below, so the trace is what tells which record is
        // meant. It ends with each turn of the loop.
        SCOPED_TRACE(c.record);
        const auto written = c.readAndWrite(json, c.document);
        ASSERT_TRUE(written.has_value());
        // Both sides are parsed first, so line breaks and spaces in the fixtures don't matter and
        // they can be wrapped freely. What does count is the set of keys, their order and the kind
        // of each value: a key that is dropped, added or renamed makes the documents differ, and
        // so does the number 30 where the fixture has the text "30".
        EXPECT_EQ(Json::parse(*written), Json::parse(c.document));  // ordered: member order counts too
    }
}

// A null in a fixture, such as gacha, checks that an unset member is written as null and not left
// out, since a missing key would make the documents differ. The "-" in resource2 and resource3 is
// ordinary text here and must come back as such, because InAppStaticModel gives it a meaning of
// its own when it counts resources. In the configuration, gift_values holds amounts as text, so
// "10" must not turn into the number 10.
TEST_F(RecordJsonFormTest, PurchaseAndConfigurationDefinitions) {
    ExpectSameDocument(*json, {
                                  Form<records::sales::InAppStaticModel>(
                                      "InAppStaticModel", R"({"id":"gems_s","pseudoprice":5,"code":"GEMS",
            "sku":"com.salon.gems_s","resource1":"gems","amount1":100,"resource2":"-","amount2":0,
            "resource3":"-","amount3":0,"gacha":null,"event_name":"buy_gems","show_in_shop":true,
            "fill_warehouses":["money"]})"),
                                  Form<gamedata::InGameStaticModel>(
                                      "InGameStaticModel", R"({"id":"coins","code":"C1","resource":"gems",
            "amount":10,"result_resource":"money","amount_result":1000,"gacha":null,"event_name":null})"),
                                  Form<gamedata::ConfigurationStaticModel>("ConfigurationStaticModel",
                                                                           R"({"evolution_reset":false,
            "video_ads_enabled":true,"max_daily_video_ads":8,"video_ad_providers_order":["a","b"],
            "required_version":1.5,"max_history_messages":20,"clan_creation_resource":"gems",
            "clan_creation_resource_amount":50,"clan_creation_min_level":3,"clan_join_min_hours":12,
            "clan_expel_min_hours":24,"clan_max_members":30,"gift_resources":["money"],"gift_values":["10"]})"),
                              });
}

// PlayerDynamicModel shows the three states a list can have: ["ch1"] is filled, [] is empty and
// null is unset, and none may turn into another on the way. BuildingDynamicModel keeps bIsBuilding
// and bIsBoosted as the numbers 0 and 1; written as false and true they would no longer equal the
// fixture. BundleModel carries its checksum as text, here 4294967295, the largest value that 32
// unsigned bits can hold and too large for a signed 32-bit number.
TEST_F(RecordJsonFormTest, TemplateBuildingChestBundleAndPlayerRecords) {
    ExpectSameDocument(
        *json,
        {
            Form<records::templates::ResourceStaticModel>("ResourceStaticModel",
                                                          R"({"id":"gems","resource":"Gems",
            "is_worker":false,"initial":5,"premium":true,"is_primary":false,"interpolate_conversion":true,
            "premium_conversion_range":[1,100],"premium_conversion_value":[1,50],"icon":"gem",
            "min_warehouse_capacity":10})"),
            Form<records::templates::BuildingStaticModel>("BuildingStaticModel",
                                                          R"({"id":"mill","name":"Mill",
            "width":2,"height":3,"category":"production","worker_required":"none","build_resource_1":["wood","wood"],
            "build_cost_1":[10,20],"build_resource_2":["none","stone"],"build_cost_2":[0,5],"build_duration":[0,60],
            "experience_reward":[1,2],"main_building_requeriment":[],"max_per_main_building_level":[1,2],
            "resource_produced":["flour","flour"],"resource_production":[5,10],"resource_storage":[50,100],
            "boost_cost":[3,6],"boost_duration":600,"boost_factor":1.5,"produce_when_full":true})"),
            Form<records::templates::BuildingDynamicModel>("BuildingDynamicModel",
                                                           R"({"id":"b1","templateId":"mill",
            "level":1,"storedResources":7,"lastProductionTime":1700000000,"startBuildTime":1699990000,
            "bIsBuilding":0,"bIsBoosted":1,"boostStartTime":1700000100,"position":4})"),
            Form<records::templates::ArenaStaticModel>(
                "ArenaStaticModel", R"({"id":"a1","min_elo":0,"max_elo":999,"gacha_on_win":"g1"})"),
            Form<records::templates::BundleModel>("BundleModel",
                                                  R"({"name":"hair","url":"https://cdn.test/bundles",
            "hash":"00112233445566778899aabbccddeeff","crc":"4294967295","gameVersion":"1.2","size":2048,
            "priority":1})"),
            Form<records::templates::GachaSpinStaticModel>("GachaSpinStaticModel",
                                                           R"({"id":"spin1","active":true,
            "show_timer":false,"store_location":"top","store_highlighted":true,"start_date":1700000000,
            "end_date":1700086400,"free_every_minutes":240,"gacha":"g1","resource":"gems","amount":30})"),
            Form<records::templates::ChestStaticModel>(
                "ChestStaticModel",
                R"({"id":"c1","gacha":"g2","time_to_open":3600,"icon":"chest","name":"Wooden"})"),
            Form<records::templates::ChestDynamicModel>("ChestDynamicModel", R"({"id":"pc1","templateId":"c1",
            "arena":"a1","isOpening":true,"startOpenTime":0,"finishOpenTime":3600})"),
            Form<records::templates::PlayerDynamicModel>(
                "PlayerDynamicModel",
                R"({"ownedCharactersId":["ch1"],"ownedItemsId":[],"ownedBuildingsId":null})"),
        });
}

// The inventory's slots are listed with position 2 before position 0, so the record has to keep
// the order of the document and may not sort by position. Modifier values such as "+5" and "+7"
// are text, and reading them as numbers would lose the plus sign. The curve uses 0.5, 1.25 and
// 2.0, which have exact binary forms and so survive in a member of any floating-point width; a
// value like 0.1 could come back slightly changed.
TEST_F(RecordJsonFormTest, CharacterItemAndInventoryRecords) {
    ExpectSameDocument(
        *json,
        {
            Form<records::templates::CharacterStaticModel>("CharacterStaticModel",
                                                           R"({"id":"hero","name":"Hero",
            "view":"hero_view","rarity":2,"max_level":10,"evolution_items":["i1"],"evolution_quantity":[2],
            "evolution_resources":["money"],"evolution_amounts":[100],"evolution_target":"hero2",
            "experience_required":[10,20],"exp_curve":"curve1","hp":[5,50],"hp_curve":"curve2"})"),
            Form<records::templates::LevelingStaticModel>("LevelingStaticModel",
                                                          R"({"id":"curve1","curve":[0.5,1.25,2.0]})"),
            Form<records::templates::CharacterDynamicModel>("CharacterDynamicModel", R"({"id":"MAIN_PLAYER",
            "templateId":"hero","fragments":3,"current_health":40,"equipped_items":["it1"],"inventories":["inv1"],
            "level":4,"xp":120})"),
            Form<records::templates::ItemStaticModel>("ItemStaticModel", R"({"id":"sword","type":"ITEM",
            "is_stackable":false,"stack_size":1,"categories":["WEAPON","ONE_HAND"],"definition_key":"SWORD_DEF",
            "stats_modified":["ATTACK"],"stats_modified_values":["+5"],"crafting_materials":["iron"],
            "crafting_amount":[3],"crafting_stats":["ATTACK"],"crafting_stats_amount":[1],
            "crafting_currency":"money","crafting_cost":100,"find_in_levels":["l1"],"sell_price":[40,60]})"),
            Form<records::templates::ItemDynamicModel>("ItemDynamicModel",
                                                       R"({"id":"it1","templateId":"sword",
            "level":2,"quantity":1,"stats_modified":["ATTACK"],"stats_modified_values":["+7"],"inventory":"inv1"})"),
            Form<records::templates::InventoryStaticModel>("InventoryStaticModel",
                                                           R"({"id":"bag","affect_owner":true,
            "size":[4,8],"upgrade_resource":"money","upgrade_cost":[0,500],"slot_groups":["ALL"]})"),
            Form<records::templates::InventoryDynamicModel>("InventoryDynamicModel", R"({"id":"inv1",
            "templateId":"bag","level":1,"slots":[{"position":2,"itemId":"it1"},{"position":0,"itemId":"it2"}]})"),
        });
}

// QuestStaticModel has "none" as text in reward_gacha and null in reward_chest, so the two ways of
// giving no reward must stay apart. The lists of a quest belong together by index: the first goal
// is made up of the first entries of goal_check, goal_context, goal_parameter and goal_value, and
// reward_resource pairs with reward_amount, giving 100 money and 5 gems. The dynamic record holds
// one progress entry for that one goal. QuestDynamicModel is also the only row here with both
// completion flags, set differently so that a swap would show.
TEST_F(RecordJsonFormTest, QuestProgressAndStatisticsRecords) {
    ExpectSameDocument(
        *json,
        {
            Form<records::quests::QuestStaticModel>("QuestStaticModel",
                                                    R"({"id":"q1","resolved_at_server":false,
            "description":"Serve clients","reward_resource":["money","gems"],"reward_amount":[100,5],
            "goal_check":["CLIENTS_SERVED"],"goal_context":["GLOBAL"],"goal_parameter":[""],"goal_value":[10],
            "reward_gacha":"none","reward_chest":null,"xp":25})"),
            Form<records::quests::QuestDynamicModel>("QuestDynamicModel", R"({"id":"q1","template_id":"q1",
            "start_time":1700000000,"progress":[0.5],"visual_progress":["5/10"],"goal_start_amount":[3],
            "goal_completed":[false],"is_completed":true,"is_claimed":false})"),
            Form<records::quests::QuestGroupStaticModel>("QuestGroupStaticModel",
                                                         R"({"id":"daily","start_date":0,
            "end_date":86400,"active_on_register":true,"active_quests":3,"manager":"random","quests":["q1","q2"],
            "manager_parameter":"x"})"),
            Form<records::quests::QuestGroupDynamicModel>("QuestGroupDynamicModel", R"({"id":"daily",
            "template_id":"daily","start_date":1700000000,"end_date":1700086400,"quests":["q1"]})"),
            Form<records::quests::ProgressDynamicModel>("ProgressDynamicModel",
                                                        R"({"id":"tutorial","currentLevel":2})"),
            Form<records::quests::StatisticsDynamicModel>(
                "StatisticsDynamicModel", R"({"id":"NUM_SESSIONS","int_value":7,"string_value":""})"),
        });
}

// InBoxModel is the deepest fixture: messages are an object keyed by id, and m1 holds a title, a
// body with its own text and loot, and a further map of extras. An empty translations map must
// stay {} and not become null, while key is null in one text and filled in the other. The counts
// agree with their maps: one message with message_count 1, one friend with friendsCount 1, and
// none with 0. Key spelling varies even inside one record, as with Nick, todayGifted and
// last_refresh, and has to be matched exactly.
TEST_F(RecordJsonFormTest, SeasonSaleInboxAndFriendRecords) {
    ExpectSameDocument(
        *json,
        {
            Form<records::seasons::SeasonStaticModel>("SeasonStaticModel",
                                                      R"({"id":"s1","mode":"Asynchronous",
            "elo_reduction":true,"prizes_prefix":"S1_","ranking_names":["world","local"],"start":"WEEKLY",
            "ignore_week_days":[0,6],"language_key":"SEASON_1","delete_ranking":false,"elo_base":1000,
            "elo_reduce":0.5,"pre_season_duration":3600})"),
            Form<records::seasons::SeasonRewardStaticModel>("SeasonRewardStaticModel",
                                                            R"({"id":"r1","percent":10,
            "position":1,"min_elo":0,"max_elo":500,"resources":["money"],"amounts":[100],"items":["sword"],
            "item_amounts":[1],"gacha":"g1","rank":"gold"})"),
            Form<records::sales::SaleDynamicModel>("SaleDynamicModel", R"({"id":"sale1","in_app":"gems_s",
            "start_time":1700000000,"end_time":1700086400,"sale_description":"Half price"})"),
            Form<records::sales::IncrementalSaleDynamicModel>("IncrementalSaleDynamicModel", R"({"id":"inc1",
            "prize":"chest","type":"CHEST","amount":1,"limit":5,"resource":"gems","base_price":10,
            "by_purchase_multiplier":2,"times_purchased":1,"end_time":1700086400})"),
            Form<records::inbox::InBoxModel>("InBoxModel",
                                             R"({"last_refresh":1700000000,"messages":{"m1":{"id":"m1",
            "from":"server","type":"REWARDS","title":{"translate":true,"key":"UI/WELCOME","translations":{}},
            "expiration":1700086400,"body":{"text":{"translate":false,"key":null,"translations":{"EN":"Hi",
            "ES":"Hola"}},"loot":[{"type":"RESOURCES","json":"gems","value":5,"highlight":true,
            "items_created":[],"characters_created":null,"extraValue":0,"extraGems":2}],"extra":{"k":"v"}},
            "gacha":null}},"message_count":1})"),
            Form<records::friends::FriendModel>("FriendModel",
                                                R"({"friends":{"ana":{"Nick":"ana","Avatar":"a3",
            "Level":4,"LastConnection":1700000000,"todayGifted":true}},"last_refresh":1700000000,"friendsCount":1})"),
            Form<records::friends::SuggestedFriendsModel>(
                "SuggestedFriendsModel", R"({"friends":{},"last_refresh":0,"friendsCount":0})"),
            Form<gamedata::GameVariableModel>("GameVariableModel",
                                              R"({"name":"try_to_attribute","type":"long","value":"30"})"),
        });
}

// Reads two nearly equal documents to separate what stops a read from what it tolerates.
// PopulateObject fills a record that already exists, so after a failure the caller is left with a
// partly filled one: the members read before the bad key keep their new values. A caller has to
// look at the result before using the record.
TEST_F(RecordJsonFormTest, UnknownMissingAndWronglyTypedKeysKeepDefaultsAndLog) {
    platform::LogCapture log;
    records::quests::QuestStaticModel quest;
    // "id" reads; "resolved_at_server" holds a list where a flag belongs; every member after it keeps its
    // default.
    EXPECT_FALSE(json->PopulateObject(
        R"({"surprise":{"a":1},"id":"q9","resolved_at_server":[true],"description":"d","xp":"7"})", quest));
    // id comes before the bad key and is already stored when the read fails; nothing is rolled
    // back.
    EXPECT_EQ(quest.id, "q9");
    // The list is not taken as a true value merely because it has something in it; the flag keeps
    // its default.
    EXPECT_FALSE(quest.resolved_at_server);
    EXPECT_FALSE(quest.description.has_value());
    // The text "7" would be accepted as a number, as the second read shows, so the 0 here proves
    // that reading had stopped before xp was reached.
    EXPECT_EQ(quest.xp, 0);
    // Exactly one error is logged, so neither the unknown key at the front nor the members that
    // were never reached add one of their own.
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);
    // The message has to name the offending key, otherwise a bad value in a large document would
    // be hard to find.
    EXPECT_TRUE(log.ContainsSubstring("resolved_at_server"));

    // The same document without the wrongly typed key reads whole: unknown keys are skipped, missing ones
    // keep their defaults, and a number in text reads as the number.
    log.Clear();
    // A second record is needed because populating the first again would mix in the id it already
    // holds.
    records::quests::QuestStaticModel clean;
    ASSERT_TRUE(json->PopulateObject(
        R"({"surprise":{"a":1},"id":"q9","description":"d","xp":"7","goal_value":[1]})", clean));
    EXPECT_EQ(clean.description, "d");
    EXPECT_EQ(clean.xp, 7);
    EXPECT_EQ(clean.goal_value, std::vector<int>{1});
    // This key is absent from the second document, so the false is the member's default and not a
    // value that was read.
    EXPECT_FALSE(clean.resolved_at_server);
    // A missing list stays unset, which differs from an empty list; code that uses such a member
    // must check for it first.
    EXPECT_FALSE(clean.reward_resource.has_value());
    // Unknown and missing keys are passed over silently, without even a warning, so a misspelt key
    // in a document shows only through the default it leaves behind.
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace data
