/*
 * Reads static documents through a rig and checks the resulting tables, the typed lookups and the
 * reports sent when a lookup finds nothing. The rig supplies the model together with recorded
 * analytics events and preferences, so a test reads a document, queries the model and then looks
 * at what was reported. A miss shows up twice, as a log line and as an analytics event with the
 * same message. GameWithZones shows how a game swaps in its own record type and adds a table, with
 * both filled by the same read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/analytics_events/ErrorEvent.h"
#include "data/gamedata/GameStaticModel.h"
#include "data/gamedata/StaticModelRig.h"
#include "platform/log/LogCapture.h"

namespace data::gamedata {
namespace {

using core::analytics_events::ErrorEvent;
using records::templates::ResourceStaticModel;

// A game's own product record and a table the game adds, as the salon's subclass does.
class ShopProduct : public records::sales::InAppStaticModel {
  public:
    // Stays empty when a document has no such member, which is different from an empty list.
    std::optional<std::vector<std::string>> managers;
    template <class V>
    void Describe(V& v) {
        // The inherited members have to be described too. Without this call "managers" would be
        // the only member read, and fields such as id would stay unset.
        records::sales::InAppStaticModel::Describe(v);
        v("managers", managers);
    }
};

// Derives from no record class: a table entry needs just a Describe that names its members.
class ZoneDefinition {
  public:
    virtual ~ZoneDefinition() = default;
    std::optional<std::string> id;
    int capacity = 0;
    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("capacity", capacity);
    }
};

// The template arguments are matched by position, so their order matters. ShopProduct stands in
// the in-app position and turns the inApps table into one of ShopProduct entries.
class GameWithZones
    : public GameStaticModel<
          ShopProduct, InGameStaticModel, ResourceStaticModel, records::templates::CharacterStaticModel,
          records::templates::LevelingStaticModel, records::templates::ItemStaticModel,
          records::templates::BuildingStaticModel, records::templates::InventoryStaticModel,
          ConfigurationStaticModel, records::templates::GachaSpinStaticModel, records::templates::BundleModel,
          records::templates::ArenaStaticModel, records::quests::QuestStaticModel,
          records::quests::QuestGroupStaticModel> {
  public:
    records::IdTable<std::shared_ptr<ZoneDefinition>> zones;
    template <class V>
    void Describe(V& v) {
        // Inside the class the bare name GameStaticModel means the base with the arguments given
        // above, so they need not be repeated. Leaving the call out would lose the standard
        // tables.
        GameStaticModel::Describe(v);
        v("zones", zones);
    }
};

// The ids are deliberately out of alphabetical order, so a table that sorted its keys would fail
// the order checks. The resource under the key "gold_key" has the id "gold", which tells a lookup
// by key from one by id.
constexpr const char* kTables = R"({
    "crcList": {"main": "0123"},
    "inApps": {"zeta": {"id": "zeta", "pseudoprice": 9}, "alpha": {"id": "alpha"}, "mid": {"id": "mid"}},
    "resources": {
        "money": {"id": "money"},
        "gold_key": {"id": "gold", "premium": true},
        "gems": {"id": "gems", "premium": true}
    },
    "config": {"config": {"video_ads_enabled": true, "max_daily_video_ads": 8}},
    "leveling": {"curve1": {"id": "curve1", "curve": [1.0, 2.0]}},
    "quests": {"q2": {"id": "q2"}, "q1": {"id": "q1"}}
})";

TEST(GameStaticModel, ADocumentFillsTheTablesInDocumentOrder) {
    datatest::StaticModelRig rig;
    ASSERT_TRUE(rig.Read(kTables));
    // Queries go through the interface, the way code that does not know the game's record types
    // sees the model.
    const IGameStaticModel& model = *rig.model;
    EXPECT_EQ(model.InApps().ToVector(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(model.Quests().ToVector(), (std::vector<std::string>{"q2", "q1"}));
    EXPECT_EQ(model.GetInApp("zeta")->pseudoprice, 9);
    EXPECT_EQ(model.GetCrc("main"), "0123");
    ASSERT_NE(model.GetConfiguration(), nullptr);
    EXPECT_EQ(model.GetConfiguration()->max_daily_video_ads, 8);
    EXPECT_EQ(model.GetLeveling().size(), 1u);

    // The first premium resource in document order, by its own id rather than its key.
    EXPECT_EQ(model.GetPremiumResourceId(), "gold");
    const auto all = model.GetResourcesArray();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2]->id, "gems");
    // Lookups that succeed report nothing.
    EXPECT_TRUE(rig.analytics->events.empty());
}

TEST(GameStaticModel, ASecondDocumentReplacesItsRecordsAndKeepsTheOthers) {
    datatest::StaticModelRig rig;
    ASSERT_TRUE(rig.Read(kTables));
    const auto before = rig.model->GetInApp("alpha");
    ASSERT_TRUE(
        rig.Read(R"({"inApps": {"alpha": {"id": "alpha", "pseudoprice": 3}, "new": {"id": "new"}}})"));
    // alpha keeps its place although its record is new, and the unknown id is added at the end.
    EXPECT_EQ(rig.model->InApps().ToVector(), (std::vector<std::string>{"zeta", "alpha", "mid", "new"}));
    EXPECT_NE(rig.model->GetInApp("alpha"), before);  // a new record under the same id
    EXPECT_EQ(rig.model->GetInApp("alpha")->pseudoprice, 3);
    // The second document has no resources, so that table is left as it was.
    EXPECT_EQ(rig.model->GetResourcesArray().size(), 3u);
}

TEST(GameStaticModel, EachFailedLookupReportsAMissingDefinition) {
    datatest::StaticModelRig rig;
    // The in-app table has an entry, so the miss on "b" comes from the id and not from an empty
    // table.
    ASSERT_TRUE(rig.Read(R"({"inApps": {"a": {"id": "a"}}})"));
    struct Case {
        std::string label, id;
        // Runs one lookup and tells whether it came back empty: an empty text for the Crc case, a
        // null pointer for the others.
        std::function<bool(const IGameStaticModel&)> answersNone;
    };
    const std::vector<Case> cases = {
        {"Crc", "doc", [](const IGameStaticModel& m) { return m.GetCrc("doc").empty(); }},
        {"InApp", "b", [](const IGameStaticModel& m) { return m.GetInApp("b") == nullptr; }},
        {"Configuration", "config",
         [](const IGameStaticModel& m) { return m.GetConfiguration() == nullptr; }},
        {"Spin", "s", [](const IGameStaticModel& m) { return m.GetGachaSpin("s") == nullptr; }},
        {"Bundle", "hair", [](const IGameStaticModel& m) { return m.GetBundleModel("hair") == nullptr; }},
        {"QuestGroup", "daily",
         [](const IGameStaticModel& m) { return m.GetQuestGroup("daily") == nullptr; }},
        {"Chest", "c", [](const IGameStaticModel& m) { return m.GetChest("c") == nullptr; }},
    };
    for (const Case& c : cases) {
        // A new capture and cleared events for this round, so a report from an earlier case cannot
        // satisfy the checks.
        platform::LogCapture log;
        rig.analytics->Clear();
        // For the second case this gives "Missing static of type InApp with id b". The log and the
        // event have to carry the same text.
        const std::string message = "Missing static of type " + c.label + " with id " + c.id;
        EXPECT_TRUE(c.answersNone(*rig.model)) << c.label;
        const auto events = rig.analytics->EventsOf<ErrorEvent>();
        // Must stop the test on failure, since the lines below index the first event.
        ASSERT_EQ(events.size(), 1u) << c.label;
        EXPECT_EQ(events[0]->Name, "MISSING_STATIC");
        EXPECT_EQ(events[0]->Severity, ErrorEvent::ESeverity::Critical);
        EXPECT_EQ(events[0]->Message, message);
        EXPECT_TRUE(log.Contains(message)) << c.label;
    }
    rig.analytics->Clear();
    (void)rig.model->GetInApp("b");
    (void)rig.model->GetInApp("b");
    EXPECT_EQ(rig.analytics->events.size(), 2u);  // no de-duplication
    rig.analytics->Clear();
    // Asking for the whole table is not a lookup by id, so an empty one is no miss and sends no
    // event.
    EXPECT_TRUE(rig.model->GetLeveling().empty());
    EXPECT_TRUE(rig.analytics->events.empty());
}

TEST(GameStaticModel, WritersStoreAnEmptyEntryForARecordOfAnotherType) {
    datatest::StaticModelRig<GameWithZones> rig;
    IGameStaticModel& model = *rig.model;
    // The interface accepts the base record, but this game's table holds ShopProduct. The record
    // does not fit, so the key is stored with a null pointer and still counts in the id list.
    model.SetInApp("plain", std::make_shared<records::sales::InAppStaticModel>());
    model.SetInApp("own", std::make_shared<ShopProduct>());
    EXPECT_EQ(model.InApps().ToVector(), (std::vector<std::string>{"plain", "own"}));
    EXPECT_EQ(model.GetInApp("plain"), nullptr);
    EXPECT_NE(model.GetInApp("own"), nullptr);
    EXPECT_TRUE(rig.analytics->events.empty());  // an empty entry is found, so nothing is missing

    // This game keeps the standard leveling record, so here the types match and the record itself
    // is stored.
    model.SetLeveling("curve", std::make_shared<records::templates::LevelingStaticModel>());
    EXPECT_NE(model.GetLeveling().find("curve")->second, nullptr);
    model.SetChest("c", std::make_shared<records::templates::ChestStaticModel>());
    EXPECT_NE(model.GetChest("c"), nullptr);
}

TEST(GameStaticModel, AGamesSubclassReadsItsOwnRecordsAndTables) {
    datatest::StaticModelRig<GameWithZones> rig;
    ASSERT_TRUE(rig.Read(R"({"inApps": {"p": {"id": "p", "managers": ["m1"]}},
                             "zones": {"z2": {"id": "z2", "capacity": 4}, "z1": {"id": "z1"}}})"));
    // Taken from the table itself, whose entries are ShopProduct, so managers can be reached
    // without a cast.
    EXPECT_EQ(rig.model->inApps.find("p")->second->managers, std::vector<std::string>{"m1"});
    EXPECT_EQ(rig.model->zones.Ids().ToVector(), (std::vector<std::string>{"z2", "z1"}));
    EXPECT_EQ(rig.model->zones.find("z2")->second->capacity, 4);
}

TEST(GameStaticModel, AnUnreadableDocumentLogsAndKeepsWhatWasFilled) {
    datatest::StaticModelRig rig;
    platform::LogCapture log;
    // "perhaps" is no boolean, so the read fails inside resources. The in-app record that was read
    // before it stays.
    EXPECT_FALSE(rig.Read(R"({"inApps": {"a": {"id": "a"}}, "resources": {"r": {"premium": "perhaps"}}})"));
    EXPECT_EQ(rig.model->InApps().size(), 1u);
    bool found = false;
    for (const auto& line : log.Messages()) {
        // Comparing rfind at position 0 with 0 tests for a prefix. The rest of the line has to
        // name the member that could not be read, here "premium".
        if (line.rfind("UNABLE TO DESERIALIZE GAME STATIC DATA CONTENT. FORCING RELOAD. ", 0) == 0) {
            found = line.find("premium") != std::string::npos;
        }
    }
    EXPECT_TRUE(found);
    // Calls Set without the rig's Read, with text that is not JSON at all. It answers false.
    EXPECT_FALSE(rig.model->Set(rig.target, "not json"));
}

TEST(GameStaticModel, UserIdAndTablesGoThroughTheirOwnChannels) {
    datatest::StaticModelRig rig;
    EXPECT_EQ(rig.model->LocalUserId(), "");
    rig.model->SetLocalUserId("u-1");
    // The user id is written through to the preferences under this key, not kept in a table.
    EXPECT_EQ(rig.preferences->GetString("lpid", ""), "u-1");
    ASSERT_TRUE(rig.Read(R"({"quests": {"q1": {"id": "q1", "xp": 3}}})"));
    // The quest table is serialised as one object keyed by quest id.
    EXPECT_EQ(core::json::Json::parse(rig.model->GetSerializedQuestData())["q1"]["xp"], 3);
    rig.model->Clear();
    EXPECT_TRUE(rig.model->Quests().empty());
}

}  // namespace
}  // namespace data::gamedata
