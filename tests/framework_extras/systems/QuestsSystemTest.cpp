/*
 * Checks QuestsSystem against a scripted server layer and in-memory registries. Each test builds a
 * QuestsRig, whose constructor fills the player, the warehouses and the statistics and then starts
 * the system over them. The rig keeps pointers to the objects it hands to the system, so a test
 * can change the player or a record and see the answers change. MakeQuest and MakeGroup write
 * records into the server data and also return models built on them; these reach the warehouses
 * only through a rebuild or when a test registers them by hand.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ResourceEvent.h"
#include "core/kernel/GameSettings.h"
#include "core/messaging/EventQuestCompleted.h"
#include "core/statistics/IStatisticsProvider.h"
#include "data/ServerLayerRig.h"
#include "data/ServerLayerRigJson.h"
#include "data/calls/CallQuestsClaim.h"
#include "data/server/OnCallBaseOk.h"
#include "data/server/ServerTimeController.h"
#include "framework_extras/systems/QuestsSystem.h"
#include "framework_extras/systems/warehouses/QuestWarehouses.h"
#include "framework_extras/systems/warehouses/TemplateWarehouses.h"
#include "platform/log/LogCapture.h"

namespace framework_extras::systems {
namespace {

using data::records::quests::Progress;
using data::records::quests::ProgressDynamicModel;
using data::records::quests::Quest;
using data::records::quests::QuestDynamicModel;
using data::records::quests::QuestGroup;
using data::records::quests::QuestGroupDynamicModel;
using data::records::quests::QuestGroupStaticModel;
using data::records::quests::QuestStaticModel;
using Context = Quest::EContext;

// Statistics read straight from a map that the test fills. AddProgress discards its input, so a
// value changes only by writing to `values`. An id that is not in the map yields the caller's
// default.
class FixedStatistics : public core::IStatisticsProvider {
  public:
    void AddProgress(const std::string&, int) override {}
    int GetProgressValue(const std::string& id, int defaultValue) override {
        const auto it = values.find(id);
        return it == values.end() ? defaultValue : it->second;
    }
    std::string GetProgressValueAsString(const std::string&, const std::string&) override { return {}; }
    std::string GetProgressMessage(const std::string&, const std::string&) override { return {}; }
    std::map<std::string, int> values;
};

class ProgressRegistry : public data::gamedata::DataWarehouse<Progress> {};

// The quests system over the scripted server: 50 gold, a rating of 1000, progress "wood_COLLECTED" at 7 and
// "kills" at 3, two swords, arenas A [0, 1000) and B [1000, 2000), the statistic "wins" at 12.
struct QuestsRig {
    // The player's fields are filled before Show hands the user over, and a frame runs before the
    // server time is read. The services are collected last, once the registries hold their
    // content.
    QuestsRig() {
        server.User()->id_user = "u-1";
        server.User()->resources["gold"] = 50;
        server.User()->elo = 1000;
        server.userController->Show(server.User());
        server.Frame();
        // A single reading of the server time. MakeGroup places its dates relative to it, so a
        // window does not depend on when the test runs.
        now = server.container->Resolve<data::server::ServerTimeController>()->GetServerTimestamp();
        AddProgress("wood_COLLECTED", 7);
        AddProgress("kills", 3);
        for (const char* id : {"s1", "s2"}) {
            // The definition keeps its default id; only the record's templateId ties the item to
            // "sword". Each record has a quantity of 5, so summing stacks would give 10 where
            // counting items gives 2.
            auto definition = std::make_shared<data::records::templates::ItemStaticModel>();
            auto record = std::make_shared<data::records::templates::ItemDynamicModel>();
            record->id = id;
            record->templateId = "sword";
            record->quantity = 5;
            items->Register(id, std::make_shared<data::records::templates::Item>(definition, record));
        }
        // The two arenas share the bound 1000, which belongs to B alone. The rig's player sits
        // exactly on it.
        AddArena("A", 0, 1000);
        AddArena("B", 1000, 2000);
        statistics->values["wins"] = 12;
        QuestsSystem::Services s;
        // The system receives the same shared objects that the rig holds. Tests rely on this to
        // look into the registries after a rebuild or a claim, and to change a setting while the
        // system is running.
        s.quests = quests;
        s.groups = groups;
        s.arenas = arenas;
        s.progress = progress;
        s.items = items;
        s.serverTime = server.container->Resolve<data::server::ServerTimeController>();
        s.userController = server.userController.weak().lock();
        s.statistics = statistics;
        s.callFactory = server.Factory();
        s.dynamicModel = server.DynamicData();
        s.staticModel = server.StaticData();
        s.gameSettings = settings;
        s.messageBus = server.bus;
        s.analytics = server.analytics;
        system = std::make_shared<QuestsSystem>(s);
        // Runs only after the system has been built from a complete set of services, so tests
        // start with an initialised system.
        system->Initialize();
    }

    // The record's id and the registry key must agree. The collection goal for "wood" is answered
    // by the entry "wood_COLLECTED", while a plain progress goal uses its parameter unchanged, as
    // with "kills".
    void AddProgress(const std::string& id, int level) {
        auto record = std::make_shared<ProgressDynamicModel>();
        record->id = id;
        record->currentLevel = level;
        progress->Register(id, std::make_shared<Progress>(record));
    }
    // One definition goes to both the static data and the warehouse, so the two cannot disagree
    // about the bounds.
    void AddArena(const std::string& id, int minElo, int maxElo) {
        auto definition = std::make_shared<data::records::templates::ArenaStaticModel>();
        definition->id = id;
        definition->min_elo = minElo;
        definition->max_elo = maxElo;
        server.StaticData()->SetArena(id, definition);
        arenas->Register(id, std::make_shared<Arena>(definition));
    }
    // A quest with one goal per entry of `goals` (type, context, parameter, target, start amount).
    struct Goal {
        std::string type;
        std::string context;
        std::string parameter;
        int target;
        // The amount the player already had when the quest began. It matters for LOCAL goals: with
        // 50 gold and a start of 40 the progress is 10, while a GLOBAL goal with the same numbers
        // reads 50.
        int start = 0;
    };
    // Turns the goals into parallel lists: index i in the type, context, parameter, value and
    // start lists describes one goal, so the lists must stay equally long. The template id is the
    // quest's id with "T_" in front. The quest is not added to `quests`; a test that needs it
    // there registers it or triggers a rebuild.
    std::shared_ptr<Quest> MakeQuest(const std::string& id, const std::vector<Goal>& goals) {
        auto definition = std::make_shared<QuestStaticModel>();
        definition->id = "T_" + id;
        // The lists are optional, so they must be created before the loop can append to them. A
        // quest without goals therefore has empty lists, not absent ones.
        definition->goal_check.emplace();
        definition->goal_context.emplace();
        definition->goal_parameter.emplace();
        definition->goal_value.emplace();
        auto record = std::make_shared<QuestDynamicModel>();
        record->id = id;
        record->template_id = "T_" + id;
        record->goal_start_amount.emplace();
        for (const auto& goal : goals) {
            definition->goal_check->push_back(goal.type);
            definition->goal_context->push_back(goal.context);
            definition->goal_parameter->push_back(goal.parameter);
            definition->goal_value->push_back(goal.target);
            record->goal_start_amount->push_back(goal.start);
        }
        server.StaticData()->SetQuest("T_" + id, definition);
        server.DynamicData()->SetQuest(id, record);
        return std::make_shared<Quest>(definition, record);
    }
    // Both offsets are in seconds from `now`, so (-10, 0) is a group that opened ten seconds ago
    // and ends at this instant. The quest ids go into the record only; linking quests into the
    // group's `Quests` is left to a rebuild or to the test.
    std::shared_ptr<QuestGroup> MakeGroup(const std::string& id, int startOffset, int endOffset,
                                          std::vector<std::string> questIds = {}) {
        auto definition = std::make_shared<QuestGroupStaticModel>();
        definition->id = "G_" + id;
        definition->start_date = now + startOffset;
        definition->end_date = now + endOffset;
        auto record = std::make_shared<QuestGroupDynamicModel>();
        record->id = id;
        record->template_id = "G_" + id;
        record->quests = std::move(questIds);
        server.StaticData()->SetQuestGroup("G_" + id, definition);
        server.DynamicData()->SetQuestsGroup(id, record);
        return std::make_shared<QuestGroup>(definition, record);
    }

    // Declared first and so destroyed last: the rig lets go of the system and the warehouses
    // before the server layer goes away.
    servertest::ServerLayerRig server;
    int now = 0;
    std::shared_ptr<QuestsWarehouse> quests = std::make_shared<QuestsWarehouse>();
    // Takes the quests warehouse in its constructor, so `quests` has to stay declared above it.
    std::shared_ptr<QuestsGroupsWarehouse> groups = std::make_shared<QuestsGroupsWarehouse>(quests);
    std::shared_ptr<ArenasWarehouse> arenas = std::make_shared<ArenasWarehouse>();
    std::shared_ptr<ProgressRegistry> progress = std::make_shared<ProgressRegistry>();
    std::shared_ptr<ItemWarehouse> items = std::make_shared<ItemWarehouse>();
    std::shared_ptr<FixedStatistics> statistics = std::make_shared<FixedStatistics>();
    std::shared_ptr<core::kernel::GameSettings> settings = std::make_shared<core::kernel::GameSettings>();
    std::shared_ptr<QuestsSystem> system;
};

// The cases share one rig because the queries are expected to leave the player's models untouched.
// Unknown names are listed beside known ones to fix that they read as 0 and are not an error.
TEST(QuestsSystem, EachGoalTypeReadsItsValueFromThePlayersModels) {
    struct Case {
        const char* type;
        const char* parameter;
        int value;
    };
    QuestsRig rig;
    const std::vector<Case> cases = {
        {"CHECK_RESOURCE_AMOUNT", "gold", 50},
        {"CHECK_RESOURCE_AMOUNT", "unknown", 0},
        {"CHECK_RESOURCE_COLLECTION_AMOUNT", "wood", 7},
        {"CHECK_PROGRESS_AMOUNT", "kills", 3},
        {"CHECK_PROGRESS_AMOUNT", "never_made", 0},
        {"CHECK_ITEM_QUANTITY", "sword", 2},  // items are counted, not their stacks
        {"CHECK_ARENA_LEVEL", "", 1},         // a rating of 1000 is in B
        {"CHECK_STATISTIC", "wins", 12},
        {"CHECK_STATISTIC", "losses", 0},
        {"CHECK_QUEST_COMPLETED", "q", 0},
        {"none", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.parameter);
        // The start amount 99 is larger than any expected value, so a GLOBAL goal that wrongly
        // subtracted it would show at once: 50 gold would read as -49.
        EXPECT_EQ(rig.system->GetCurrentProgress(c.type, Context::GLOBAL, c.parameter, 99), c.value);
    }
    // The upper bound is exclusive, so 2000 lies just outside B's [1000, 2000) and the answer
    // drops from 1 to 0.
    rig.server.User()->elo = 2000;
    EXPECT_EQ(rig.system->GetCurrentProgress("CHECK_ARENA_LEVEL", Context::GLOBAL, "", 0), 0)
        << "no arena holds it";
}

// Goals are met at equality: 50 gold satisfies a target of 50 but not one of 51. The local quest
// reads a progress of 50 - 40 = 10 and still counts as complete, so its target of 50 is not
// compared with that 10 as it stands.
TEST(QuestsSystem, LocalGoalsCountFromTheirStartAndOtherGoalsFromZero) {
    QuestsRig rig;
    rig.server.User()->resources["gold"] = 50;
    const auto local = rig.MakeQuest("local", {{"CHECK_RESOURCE_AMOUNT", "LOCAL", "gold", 50, 40}});
    const auto global = rig.MakeQuest("global", {{"CHECK_RESOURCE_AMOUNT", "GLOBAL", "gold", 50, 40}});
    const auto unmet = rig.MakeQuest("unmet", {{"CHECK_RESOURCE_AMOUNT", "GLOBAL", "gold", 51}});
    // Both the target and the value are 0 here, so a plain comparison would succeed. The quest
    // must stay incomplete because of its goal type.
    const auto never = rig.MakeQuest("never", {{"none", "GLOBAL", "", 0}});
    // With no goals there is nothing left unmet, which counts as complete.
    const auto noGoals = rig.MakeQuest("empty", {});
    EXPECT_TRUE(rig.system->CheckQuestCompletion(*local));
    EXPECT_EQ(rig.system->GetCurrentProgress("CHECK_RESOURCE_AMOUNT", Context::LOCAL, "gold", 40), 10);
    EXPECT_TRUE(rig.system->CheckQuestCompletion(*global));
    EXPECT_EQ(rig.system->GetCurrentProgress("CHECK_RESOURCE_AMOUNT", Context::GLOBAL, "gold", 40), 50);
    EXPECT_FALSE(rig.system->CheckQuestCompletion(*unmet));
    EXPECT_FALSE(rig.system->CheckQuestCompletion(*never));
    EXPECT_TRUE(rig.system->CheckQuestCompletion(*noGoals));

    // Built like the goalless quest that has just passed, so resolved_at_server is the only
    // difference that can turn the answer to false. Its record's completion flag was never set.
    auto serverDecided = rig.MakeQuest("server", {});
    serverDecided->Template->resolved_at_server = true;
    EXPECT_FALSE(rig.system->CheckQuestCompletion(*serverDecided)) << "only the server's flag counts";
}

TEST(QuestsSystem, AGroupIsAvailableUpToItsEndAndAClaimedQuestIsNot) {
    QuestsRig rig;
    // The end date equals `now` and the group still counts as available, so the end is inclusive.
    // One second earlier, as in "over", it is closed. No further frame runs in this test, which
    // keeps the comparison on the boundary.
    const auto open = rig.MakeGroup("open", -10, 0);
    const auto over = rig.MakeGroup("over", -10, -1);
    const auto quest = rig.MakeQuest("q", {});
    EXPECT_TRUE(rig.system->IsGroupAvailable(*open));
    EXPECT_FALSE(rig.system->IsGroupAvailable(*over));
    EXPECT_TRUE(rig.system->IsQuestAvailable(*open, *quest));
    // The group stays open, so only the claimed flag can change the answer below.
    quest->SetIsClaimed(true);
    EXPECT_FALSE(rig.system->IsQuestAvailable(*open, *quest));
}

TEST(QuestsSystem, EverySuccessfulCallRebuildsTheRegistriesUnlessSwitchedOff) {
    QuestsRig rig;
    rig.MakeQuest("q1", {});
    rig.MakeQuest("q2", {});
    // No record exists for "q_later". The group must still be registered with the two quests that
    // can be found, and also be listed among the failed elements.
    rig.MakeGroup("g1", -10, 10, {"q1", "q2", "q_later"});
    platform::LogCapture log;
    // The call itself is null, since only the arrival of the event matters here. The registries
    // are checked right afterwards without a frame, so the rebuild has to happen inside Notify.
    rig.server.bus->Notify(data::server::OnCallBaseOk(nullptr));
    const auto group = rig.groups->Find(std::optional<std::string>("g1"));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Quests.size(), 2u) << "the found quests are linked, the missing one keeps it pending";
    EXPECT_EQ(rig.groups->FailedElements().Count(), 1u);

    rig.MakeQuest("q3", {});
    // Set after the system was started and after one rebuild, so the switch has to be read when
    // the event arrives and not once at start-up.
    rig.settings->DISABLE_REBUILD_WAREHOUSES_IN_QUESTS = true;
    std::vector<std::string> completed;
    // The handler writes to `completed` by reference. The list is declared before the
    // subscription, so it outlives it.
    auto subscription = rig.server.bus->SubscribeToGlobalBus<core::messaging::EventQuestCompleted>(
        core::messaging::MessageHandler<core::messaging::EventQuestCompleted>(
            [&](const core::messaging::EventQuestCompleted& e) {
                completed.push_back(e.idQuestCompleted_);
            }));
    rig.server.bus->Notify(data::server::OnCallBaseOk(nullptr));
    EXPECT_FALSE(rig.quests->Find(std::optional<std::string>("q3"))) << "the registries stay as they are";
    // The flag is changed on the record in the server data, not on a registered quest, as q3 is in
    // no registry. The event must carry the record's id "q3", not the template id "T_q3".
    rig.server.DynamicData()->GetQuest("q3")->is_completed.SetValue(true);
    EXPECT_EQ(completed, std::vector<std::string>{"q3"}) << "new records still publish their completion";
}

// The claim's local effects are checked before any frame runs, and the server's reply only
// afterwards. A change that delayed the grant or the removal until the reply would fail the first
// group of checks.
TEST(QuestsSystem, AClaimGrantsKnownRewardsRemovesTheQuestAndReportsTheReply) {
    QuestsRig rig;
    const auto quest = rig.MakeQuest("q", {});
    // Two parallel lists: 5 gold and 7 of a resource the player does not have.
    quest->Template->reward_resource = std::vector<std::string>{"gold", "unknown"};
    quest->Template->reward_amount = std::vector<int>{5, 7};
    const auto group = rig.MakeGroup("g", -10, 10, {"q"});
    // No rebuild runs here, so the quest is linked into the group and registered by hand. The
    // claim must then remove it from three places: the group, the warehouse and the server data.
    group->Quests.Set("q", quest);
    rig.quests->Register("q", quest);
    // The reply is scripted before the claim, so it is ready when the call goes out.
    rig.server.Reply("/Quests/Claim", R"({"result":1})");
    bool ok = false;
    rig.system->Claim(
        group, quest, [&](data::calls::CallQuestsClaim&) { ok = true; }, nullptr);
    EXPECT_TRUE(quest->IsClaimed());
    // 50 from the rig plus the reward of 5.
    EXPECT_EQ(rig.server.User()->resources["gold"].Value(), 55);
    EXPECT_EQ(group->Quests.size(), 0u);
    EXPECT_FALSE(rig.quests->Find(std::optional<std::string>("q")));
    EXPECT_FALSE(rig.server.DynamicData()->GetQuest("q"));
    rig.server.FramesUntil([&] { return ok; });
    // Stops the test if the success handler never ran, before the sent parameters are read.
    ASSERT_TRUE(ok);
    const auto sent = rig.server.ParametersSentTo("/Quests/Claim").at(0);
    EXPECT_EQ(sent["quest_group"], "g");
    EXPECT_EQ(sent["quest_id"], "q");
    std::vector<const core::analytics_events::DesignEvent*> designs;
    // Analytics events are named after the template, "T_q", whereas the request carries the record
    // ids "g" and "q". Filtering by that name keeps unrelated events out of the count.
    for (const auto* e : rig.server.analytics->EventsOf<core::analytics_events::DesignEvent>()) {
        if (e->Name == "T_q") designs.push_back(e);
    }
    ASSERT_EQ(designs.size(), 1u);
    EXPECT_EQ(designs[0]->Categories, std::optional(std::vector<std::string>{"Quests", "Claimed"}));
    // Both amounts are reported, including the 7 of the unknown resource, in the order of the
    // reward lists.
    std::vector<int> amounts;
    for (const auto* e : rig.server.analytics->EventsOf<core::analytics_events::ResourceEvent>()) {
        if (e->ItemId == "T_q") amounts.push_back(e->ResourceAmount);
    }
    EXPECT_EQ(amounts, (std::vector<int>{5, 7})) << "one per reward index";
}

}  // namespace
}  // namespace framework_extras::systems
