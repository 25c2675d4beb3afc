/*
 * Checks the runtime quest objects that combine a static definition record with a dynamic state
 * record. Definition() and State() build a pair whose lists differ in length on purpose, so that
 * one index can be valid in one list and past the end in another. The tests then cover context
 * parsing, guarded indexed reads, missing lists, and setters that write into the shared records. A
 * last test covers how a statistic picks its text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/quests/Progress.h"
#include "data/records/quests/Quest.h"
#include "data/records/quests/QuestGroup.h"
#include "data/records/quests/StatisticsDynamicModel.h"

namespace data::records::quests {
namespace {

// Gives two rewards, three checks, one parameter and two target values. A fresh record is returned
// on each call, so a test may alter its copy without touching another.
std::shared_ptr<QuestStaticModel> Definition() {
    auto quest = std::make_shared<QuestStaticModel>();
    quest->id = "serve";
    quest->reward_resource = std::vector<std::string>{"money", "gems"};
    quest->reward_amount = std::vector<int>{100, 5};
    quest->goal_check = std::vector<std::string>{"CLIENTS", "STYLES", "ZONES"};
    quest->goal_context = std::vector<std::string>{"global", "Local", "somewhere"};
    quest->goal_parameter = std::vector<std::string>{"beard"};
    quest->goal_value = std::vector<int>{10, 20};
    return quest;
}

// Progress and its text have one entry but the start amounts have two, so index 1 has a start
// amount of 4 and no progress.
std::shared_ptr<QuestDynamicModel> State() {
    auto state = std::make_shared<QuestDynamicModel>();
    state->id = "serve#1";
    state->progress = std::vector<float>{0.5f};
    state->visual_progress = std::vector<std::string>{"5/10"};
    state->goal_start_amount = std::vector<int>{3, 4};
    return state;
}

TEST(Quest, ContextsParseAsIsUpperOrLowerCaseAndUnknownNamesGiveNone) {
    const Quest quest(Definition(), State());
    // "global" matches once put in upper case, and so does the mixed "Local". "somewhere" matches
    // in no form, yet it keeps its place as NONE so that contexts stay aligned with the checks.
    EXPECT_EQ(quest.GoalContext,
              (std::vector<Quest::EContext>{Quest::EContext::GLOBAL, Quest::EContext::LOCAL,
                                            Quest::EContext::NONE}));
    EXPECT_EQ(quest.ChecksCount(), 3);
    EXPECT_EQ(quest.RewardsCount(), 2);
    // The id comes from the state record, while the definition key is the static id "serve" with a
    // suffix.
    EXPECT_EQ(quest.Id(), "serve#1");
    EXPECT_EQ(quest.DefinitionKey(), "serve_DEFINITION");
}

TEST(Quest, IndexedReadsGiveTheirDefaultsOutsideTheirLists) {
    const Quest quest(Definition(), State());
    struct Case {
        int index;
        std::string rewardId;
        int rewardAmount;
        std::string check;
        std::string parameter;
        int target;
        int initial;
        float progress;
        std::string visual;
    };
    // Each getter guards against its own list. Index 1 still has a reward and a target but no
    // parameter or progress; index 2 has just a check; -1 and 3 are outside all lists. The
    // defaults differ by getter: "none" for reward ids and checks, an empty string for parameters
    // and visual progress, 0 for numbers.
    const Case cases[] = {
        {0, "money", 100, "CLIENTS", "beard", 10, 3, 0.5f, "5/10"},
        {1, "gems", 5, "STYLES", "", 20, 4, 0.0f, ""},
        {2, "none", 0, "ZONES", "", 0, 0, 0.0f, ""},
        {-1, "none", 0, "none", "", 0, 0, 0.0f, ""},
        {3, "none", 0, "none", "", 0, 0, 0.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(quest.GetResourceRewardId(c.index), c.rewardId);
        EXPECT_EQ(quest.GetResourceRewardAmount(c.index), c.rewardAmount);
        EXPECT_EQ(quest.GetCheckType(c.index), c.check);
        EXPECT_EQ(quest.GetParameter(c.index), c.parameter);
        EXPECT_EQ(quest.GetTargetValue(c.index), c.target);
        EXPECT_EQ(quest.GetInitialValue(c.index), c.initial);
        EXPECT_EQ(quest.GetProgress(c.index), c.progress);
        EXPECT_EQ(quest.GetVisualProgress(c.index), c.visual);
    }
    EXPECT_EQ(quest.GetContext(5), Quest::EContext::NONE);
}

TEST(Quest, RecordsWithoutTheirListsReadAsEmpty) {
    // Both records are blank, so their list fields were never assigned; counts and getters must
    // cope with that as they do with a short list.
    const Quest quest(std::make_shared<QuestStaticModel>(), std::make_shared<QuestDynamicModel>());
    EXPECT_EQ(quest.RewardsCount(), 0);
    EXPECT_EQ(quest.ChecksCount(), 0);
    EXPECT_TRUE(quest.GoalContext.empty());
    EXPECT_EQ(quest.GetResourceRewardId(0), "none");
    EXPECT_EQ(quest.GetProgress(0), 0.0f);
    EXPECT_TRUE(quest.IsCheckedInClient());
}

TEST(Quest, RewardGachaIsSetUnlessEmptyOrNone) {
    struct Case {
        std::optional<std::string> gacha;
        bool has;
    };
    for (const Case& c :
         {Case{"none", false}, Case{"", false}, Case{std::nullopt, false}, Case{"g1", true}}) {
        // A new definition per case keeps one gacha value from leaking into the next.
        auto definition = Definition();
        definition->reward_gacha = c.gacha;
        EXPECT_EQ(Quest(definition, State()).HasRewardGacha(), c.has) << c.gacha.value_or("null");
    }
}

TEST(Quest, RuntimeModelsWriteThroughToTheirRecords) {
    auto state = State();
    Quest quest(Definition(), state);
    // The quest holds the caller's state record rather than a copy, so the change is visible
    // through the pointer kept here.
    quest.SetIsCompleted(true);
    quest.SetStartTime(77);
    EXPECT_TRUE(state->is_completed.Value());
    EXPECT_EQ(state->start_time, 77);

    auto groupState = std::make_shared<QuestGroupDynamicModel>();
    groupState->id = "daily";
    groupState->quests = std::vector<std::string>{"a", "b"};
    QuestGroup group(std::make_shared<QuestGroupStaticModel>(), groupState);
    // The record names quests "a" and "b", but building the group does not turn those ids into
    // quest objects.
    EXPECT_TRUE(group.Quests.empty());
    group.SetId("weekly");
    EXPECT_EQ(groupState->id, "weekly");

    auto counter = std::make_shared<ProgressDynamicModel>();
    Progress progress(counter);
    progress.SetId("tutorial");
    EXPECT_EQ(counter->id, "tutorial");
}

TEST(StatisticsDynamicModel, EmptyTextValueGivesTheNumber) {
    StatisticsDynamicModel statistic;
    statistic.int_value = 42;
    // An empty string and a missing one mean different things: "" falls back to the number as
    // text, "42", while a reset value stays null although int_value is still 42.
    statistic.string_value = "";
    EXPECT_EQ(statistic.GetStringValue(), "42");
    statistic.string_value = "gold";
    EXPECT_EQ(statistic.GetStringValue(), "gold");
    statistic.string_value.reset();
    EXPECT_EQ(statistic.GetStringValue(), std::nullopt);
}

}  // namespace
}  // namespace data::records::quests
