/*
 * Drives QuestSystem, built by its installer, and checks how quests gain progress, complete, get
 * saved, follow the server and are claimed. QuestsRig joins server data, a real StatisticsSystem
 * and recorders for saves and events. Tests fill the data with Define and Offer before Initialize,
 * which builds the controllers from it. Later changes to a statistic or a server record count
 * after a refresh or a sync, and show in the dynamic model and the journals.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ServerLayerRig.h"
#include "data/ServerLayerRigJson.h"
#include "modules/quests/QuestSystem.h"
#include "modules/statistics/StatisticsSystem.h"
#include "modules/wiring/QuestsInstaller.h"
#include "platform/log/Log.h"

namespace modules::quests {
namespace {

using data::records::quests::QuestDynamicModel;
using data::records::quests::QuestGroupDynamicModel;
using data::records::quests::QuestStaticModel;

constexpr const char* kClaim = "/Quests/Claim";

// Keeps saved quests in a map and notes the save calls in order. LoadQuest gives a new object made
// from the stored one, or null for an unsaved id, and the quest then runs on the server's record.
struct Saves : Secondary::IQuestPersistentService {
    void StartSave() override { journal.push_back("start"); }
    void EndSave() override { journal.push_back("end"); }
    std::shared_ptr<QuestDynamicModel> LoadQuest(const std::string& id) override {
        const auto found = saved.find(id);
        return found == saved.end() ? nullptr : std::make_shared<QuestDynamicModel>(found->second);
    }
    void SaveQuest(const std::string& id, const QuestDynamicModel& model) override {
        journal.push_back("save " + id);
        saved[id] = model;
    }
    std::map<std::string, QuestDynamicModel> saved;
    std::vector<std::string> journal;
};

struct Events : Secondary::IQuestEventListener {
    void OnQuestComplete(QuestController& quest) override { journal.push_back("complete " + quest.Id()); }
    void OnQuestGoalCompleted(QuestController& quest, int goal) override {
        journal.push_back("goal " + quest.Id() + " " + std::to_string(goal));
    }
    std::vector<std::string> journal;
};

// The defaults ask for the statistic "served" to reach 5, so a test names just the fields it
// changes. Every goal in the tests sets its context: QUEST counts from the quest's start amount,
// GLOBAL counts the whole statistic.
struct Goal {
    std::string check = "CHECK_STATISTIC";
    std::string context;
    std::string parameter = "served";
    int target = 5;
};

struct QuestsRig {
    // The recorders are bound before Finalize and Resolve, so the resolved system works on the
    // same stats, saves and events objects that the tests hold.
    QuestsRig() {
        server.User()->id_user = "u-1";
        server.userController->Show(server.User());
        auto& c = *container;
        c.Bind<statistics::Primary::IStatisticsSystem>().FromInstance(
            std::static_pointer_cast<statistics::Primary::IStatisticsSystem>(stats));
        c.Bind<Secondary::IQuestPersistentService>().FromInstance(
            std::static_pointer_cast<Secondary::IQuestPersistentService>(saves));
        c.Bind<Secondary::IQuestEventListener>().FromInstance(
            std::static_pointer_cast<Secondary::IQuestEventListener>(events));
        wiring::QuestsInstaller installer;
        c.Install(installer);
        c.Finalize();
        system = c.Resolve<QuestSystem>();
    }

    // Spreads the goals over four parallel lists: index i in each of them describes goal i. The
    // lists are optional fields, so they must be emplaced before the loop pushes into them. With
    // atServer set, completion follows the flag in the server's record instead of the goals.
    void Define(const std::string& id, std::vector<Goal> goals, bool atServer = false) {
        auto quest = std::make_shared<QuestStaticModel>();
        quest->id = id;
        quest->resolved_at_server = atServer;
        quest->goal_check.emplace();
        quest->goal_context.emplace();
        quest->goal_parameter.emplace();
        quest->goal_value.emplace();
        for (const auto& goal : goals) {
            quest->goal_check->push_back(goal.check);
            quest->goal_context->push_back(goal.context);
            quest->goal_parameter->push_back(goal.parameter);
            quest->goal_value->push_back(goal.target);
        }
        server.StaticData()->SetQuest(id, quest);
    }
    // A quest instance named after its definition, listed in `group`.
    void Offer(const std::string& group, const std::string& id, bool completed = false) {
        auto quest = std::make_shared<QuestDynamicModel>();
        quest->id = id;
        quest->template_id = id;
        quest->is_completed.SetValue(completed);
        server.DynamicData()->SetQuest(id, quest);
        auto model = server.DynamicData()->GetQuestGroup(group);
        if (!model) {
            model = std::make_shared<QuestGroupDynamicModel>();
            model->id = group;
            model->quests.emplace();
            server.DynamicData()->SetQuestsGroup(group, model);
        }
        model->quests->push_back(id);
    }
    std::shared_ptr<QuestController> Quest(const std::string& group, const std::string& id) {
        const auto controller = system->GetQuestGroup(group);
        if (!controller) return nullptr;
        const auto found = controller->Quests().find(id);
        return found == controller->Quests().end() ? nullptr : found->second;
    }

    servertest::ServerLayerRig server;
    // Holds a raw pointer to the server's container, so server has to stay declared above: it is
    // then built first and destroyed last.
    std::shared_ptr<platform::DiContainer> container =
        std::make_shared<platform::DiContainer>(server.container.get());
    std::shared_ptr<statistics::StatisticsSystem> stats = std::make_shared<statistics::StatisticsSystem>();
    std::shared_ptr<Saves> saves = std::make_shared<Saves>();
    std::shared_ptr<Events> events = std::make_shared<Events>();
    std::shared_ptr<QuestSystem> system;
};

TEST(QuestControllerLocal, GoalsCountFromTheirContextAndCompleteFromTheStatistic) {
    QuestsRig rig;
    // Set before Initialize because the start amount is taken there. The QUEST goal starts at 12
    // and shows 12 - 12 = 0 of 5, while the GLOBAL goal counts all 12 and completes at once.
    rig.stats->SetInt("served", 12);
    rig.Define("since_created", {{.context = "QUEST"}});
    rig.Define("all_time", {{.context = "GLOBAL"}});
    rig.Offer("daily", "since_created");
    rig.Offer("daily", "all_time");
    rig.system->Initialize();

    const auto sinceCreated = rig.Quest("daily", "since_created");
    ASSERT_TRUE(sinceCreated);
    EXPECT_FALSE(sinceCreated->IsCompleted());
    EXPECT_EQ(sinceCreated->GetDynamicModel()->visual_progress, std::vector<std::string>{"0/5"});
    EXPECT_TRUE(rig.Quest("daily", "all_time")->IsCompleted());
    EXPECT_EQ(rig.events->journal, (std::vector<std::string>{"goal all_time 0", "complete all_time"}));

    rig.events->journal.clear();
    // 16 - 12 = 4 of 5 gives 0.8 and leaves the quest open; at 17 the difference is 5 and it
    // completes.
    rig.stats->SetInt("served", 16);
    rig.system->RefreshAllGroups();
    EXPECT_FALSE(sinceCreated->IsCompleted());
    EXPECT_FLOAT_EQ(sinceCreated->GetDynamicModel()->progress->at(0), 0.8f);
    rig.stats->SetInt("served", 17);
    rig.system->RefreshById("daily");
    EXPECT_TRUE(sinceCreated->IsCompleted());
    EXPECT_EQ(rig.events->journal,
              (std::vector<std::string>{"goal since_created 0", "complete since_created"}));
}

// Progress is the statistic divided by the target, limited to 1 above but not limited below: 9 of
// 5 reads 5/5 and 1.0, while -3 of 5 reads -3/5 and -0.6. A completed quest opens again when the
// statistic drops under the target.
TEST(QuestControllerLocal, ProgressIsCappedAboveOnlyAndCompletionCanBeWithdrawn) {
    struct Case {
        int statistic;
        float progress;
        const char* text;
        bool completed;
    };
    QuestsRig rig;
    rig.Define("served", {{.context = "GLOBAL"}});
    rig.Define("nothing_to_do", {{.context = "GLOBAL", .target = 0}});
    rig.Offer("daily", "served");
    rig.Offer("daily", "nothing_to_do");
    rig.system->Initialize();
    const auto quest = rig.Quest("daily", "served");
    ASSERT_TRUE(quest);
    // The rows run on one quest, so their order matters: 9 completes it, -3 withdraws that, 2
    // leaves it open and 5 completes it again. That makes the two complete lines counted below.
    const std::vector<Case> cases = {
        {9, 1.0f, "5/5", true}, {-3, -0.6f, "-3/5", false}, {2, 0.4f, "2/5", false}, {5, 1.0f, "5/5", true}};
    for (const auto& c : cases) {
        rig.stats->SetInt("served", c.statistic);
        rig.system->RefreshAllGroups();
        EXPECT_FLOAT_EQ(quest->GetDynamicModel()->progress->at(0), c.progress) << c.statistic;
        EXPECT_EQ(quest->GetDynamicModel()->visual_progress->at(0), c.text) << c.statistic;
        EXPECT_EQ(quest->IsCompleted(), c.completed) << c.statistic;
    }
    EXPECT_EQ(std::count(rig.events->journal.begin(), rig.events->journal.end(), "complete served"), 2)
        << "reached, withdrawn, reached again";

    const auto none = rig.Quest("daily", "nothing_to_do");
    EXPECT_TRUE(none->IsCompleted()) << "a goal of 0 is reached at once";
    EXPECT_FLOAT_EQ(none->GetDynamicModel()->progress->at(0), 1.0f);
}

TEST(QuestControllerLocal, ASavedRecordReplacesTheServersAndAMissingCheckerReadsZero) {
    QuestsRig rig;
    rig.stats->SetInt("served", 30);
    QuestDynamicModel saved;
    saved.id = "since_created";
    // The saved start of 28 gives 30 - 28 = 2 of 5. The server's record has no start amount, so
    // with it the goal would start at 30 and show 0/5.
    saved.goal_start_amount = std::vector<int>{28};
    rig.saves->saved["since_created"] = saved;
    rig.Define("since_created", {{.context = "QUEST"}});
    // The statistic is 30, so a working check would reach this target of 1 at once. The 0/1 below
    // therefore shows that a missing checker counts as zero, while the quest still gets its
    // controller.
    rig.Define("unmeasured", {{.check = "NO_SUCH_CHECK", .context = "GLOBAL", .target = 1}});
    rig.Offer("daily", "since_created");
    rig.Offer("daily", "unmeasured");
    std::vector<std::string> errors;
    const auto sink = platform::Log::Subscribe([&](platform::LogType type, const std::string& line) {
        if (type == platform::LogType::Error) errors.push_back(line);
    });
    rig.system->Initialize();
    EXPECT_EQ(rig.Quest("daily", "since_created")->GetDynamicModel()->visual_progress->at(0), "2/5");
    EXPECT_EQ(rig.Quest("daily", "unmeasured")->GetDynamicModel()->visual_progress->at(0), "0/1");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(
        errors[0].find("QuestController GoalChecker NO_SUCH_CHECK can't be initialized (not found?), in "
                       "quest unmeasured"),
        std::string::npos);

    rig.system->Save();
    EXPECT_EQ(rig.saves->journal,
              (std::vector<std::string>{"start", "save since_created", "save unmeasured", "end"}));
}

// The daily group lists three ids and keeps one. The quest "undefined" has a server record but no
// definition, and "unrecorded" is just an id in the group's list; neither stops "kept" from being
// built.
TEST(QuestGroupController, MissingRecordsAndDefinitionsAreLoggedAndSkipped) {
    QuestsRig rig;
    rig.Define("kept", {{.context = "GLOBAL"}});
    rig.Offer("daily", "kept");
    rig.Offer("daily", "undefined");
    rig.server.DynamicData()->GetQuestGroup("daily")->quests->push_back("unrecorded");
    std::vector<std::string> errors;
    const auto sink = platform::Log::Subscribe([&](platform::LogType type, const std::string& line) {
        if (type == platform::LogType::Error) errors.push_back(line);
    });
    rig.system->Initialize(std::vector<std::string>{"daily", "weekly"});
    const auto group = rig.system->GetQuestGroup("daily");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->TotalQuests(), 1);
    EXPECT_TRUE(std::count(errors.begin(), errors.end(),
                           "Unable to create quest undefined. No static model with id undefined found."));
    EXPECT_TRUE(std::count(errors.begin(), errors.end(),
                           "Unable to find quest unrecorded defined in quest group daily. Ignoring"));
    EXPECT_FALSE(rig.system->GetQuestGroup("weekly")) << "a group the server does not hold";
}

// A quest resolved at the server completes through is_completed in its record; the statistic is
// not set here at all. A change of that flag is reported at the next sync, with no goal line, and
// the syncs after it stay quiet.
TEST(QuestControllerServer, CompletionAtSyncIsReportedOnce) {
    QuestsRig rig;
    rig.Define("server_side", {{.context = "GLOBAL"}}, true);
    rig.Define("already", {{.context = "GLOBAL"}}, true);
    rig.Offer("daily", "server_side");
    rig.Offer("daily", "already", true);
    rig.system->Initialize();
    EXPECT_TRUE(rig.events->journal.empty()) << "a record completed from the start was already known";
    rig.server.DynamicData()->GetQuest("server_side")->is_completed.SetValue(true);
    for (int i = 0; i < 3; ++i) rig.system->GetQuestGroup("daily")->SyncWithServer();
    EXPECT_EQ(rig.events->journal, std::vector<std::string>{"complete server_side"});
    EXPECT_TRUE(rig.Quest("daily", "server_side")->IsCompleted());
}

TEST(QuestGroupController, AClaimReReadsTheGroupAndAFailedOneKeepsTheQuest) {
    QuestsRig rig;
    rig.Define("first", {{.context = "GLOBAL", .target = 0}});
    // Defined but not offered, so that the reply to the claim can bring it in.
    rig.Define("second", {{.context = "GLOBAL", .target = 0}});
    rig.Offer("daily", "first");
    rig.system->Initialize();
    const auto group = rig.system->GetQuestGroup("daily");

    bool called = false;
    // An id outside the group is answered with null inside the call, and no request is sent.
    group->Claim("nope", [&](std::shared_ptr<QuestController> quest) {
        called = true;
        EXPECT_FALSE(quest);
    });
    EXPECT_TRUE(called) << "at once";
    EXPECT_TRUE(rig.server.SentTo(kClaim).empty());

    // The outer optional tells "not answered yet" from "answered with null", which is how a failed
    // claim ends.
    std::optional<std::shared_ptr<QuestController>> failed;
    // No reply has been set for the path yet, so this claim fails. The quest has to stay in the
    // group to be claimed again below.
    group->Claim("first", [&](std::shared_ptr<QuestController> quest) { failed = quest; });
    rig.server.FramesUntil([&] { return failed.has_value(); }, 5000);
    ASSERT_TRUE(failed);
    EXPECT_FALSE(*failed);
    EXPECT_EQ(group->TotalQuests(), 1);

    // The reply lists only "second" in the daily group, so the claim makes the group drop "first"
    // and build a controller for "second". TotalQuests is 1 before and after, which is why the
    // test ends with lookups by id.
    rig.server.Reply(kClaim, R"({"result":1,"dynamicData":{
        "quests":{"second":{"id":"second","template_id":"second"}},
        "questGroups":{"daily":{"id":"daily","quests":["second"]}}},
        "questGachaReward":{"gacha":[{"type":"RESOURCES","json":"gems","value":5}]}})");
    std::shared_ptr<QuestController> claimed;
    std::optional<data::records::quests::QuestClaimCallData> reward;
    group->ClaimWithRewards("first", [&](std::shared_ptr<QuestController> quest,
                                         std::optional<data::records::quests::QuestClaimCallData> r) {
        claimed = std::move(quest);
        reward = std::move(r);
    });
    rig.server.FramesUntil([&] { return claimed != nullptr; });
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->Id(), "first");
    ASSERT_TRUE(reward);
    ASSERT_EQ(reward->gacha.size(), 1u);
    EXPECT_EQ(reward->gacha[0].value, 5);
    const auto params = rig.server.ParametersSentTo(kClaim).back();
    EXPECT_EQ(params["quest_group"], "daily");
    EXPECT_EQ(params["quest_id"], "first");
    EXPECT_EQ(group->TotalQuests(), 1);
    EXPECT_TRUE(rig.Quest("daily", "second"));
    EXPECT_FALSE(rig.Quest("daily", "first"));
}

// The quest has no definition, so the capture starts after Dispose to leave out what Initialize
// logs about it. The lookup then returns null without a line, while both refreshes and the save
// log one each.
TEST(QuestSystem, ADisposedSystemAnswersNothingAndSaysSo) {
    QuestsRig rig;
    rig.Offer("daily", "x");
    rig.system->Initialize();
    rig.system->Dispose();
    std::vector<std::string> errors;
    const auto sink =
        platform::Log::Subscribe([&](platform::LogType, const std::string& line) { errors.push_back(line); });
    EXPECT_FALSE(rig.system->GetQuestGroup("daily"));
    rig.system->RefreshAllGroups();
    rig.system->RefreshById("daily");
    rig.system->Save();
    const std::string tail = " a disposed QuestSystem. Nothing happens.";
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "#Quests# Not an error really, but...trying to refresh all groups on" + tail,
                          "#Quests# Not an error really, but...trying to refresh one group on" + tail,
                          "#Quests# Not an error really, but...trying to save" + tail}));
}

}  // namespace
}  // namespace modules::quests
