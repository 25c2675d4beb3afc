/*
 * Drives a StorySystem over a small hand-filled record table and checks which stories can be
 * played, which events go out and what a save and load keeps. StorySystemRig wires the system to a
 * controller factory and keeps hold of the fakes behind it, so a test changes reputation, attended
 * clients or levels and then asks the same story objects again. Each test calls Initialize before
 * it looks up a story. The last test passes the state through a persistence service and JSON text.
 */
#include <gtest/gtest.h>

#include "StoryFakes.h"
#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "salon/rules/stories/StorySystem.h"

namespace storytest {
namespace {

// Only reputation can be set here. CanAffordReputationPrice answers false, so a main story that
// becomes playable must have compared ReputationAmount with its own threshold.
struct Reputation : ICurrencyService {
    int reputation = 0;
    double MoneyAmount() const override { return 0; }
    int GemsAmount() const override { return 0; }
    int ReputationAmount() const override { return reputation; }
    bool MaxReputationReached() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    void AddMoney(double, const std::string&, eCurrencyConcept) override {}
    void SpendMoney(double, const std::string&, eCurrencyConcept) override {}
    bool CanAffordMoneyPrice(double) const override { return false; }
    void SpendGems(int) override {}
    bool CanAffordGemsPrice(int) const override { return false; }
    void AddReputation(int, const std::string&, eCurrencyConcept) override {}
    bool CanAffordReputationPrice(int) const override { return false; }
    void Save() override {}
    void Load() override {}
};

// Members are initialized in declaration order, and the initializer of stories reads the four
// pointers above it, so stories has to stay last.
struct StorySystemRig {
    std::shared_ptr<StoryRecords> records = std::make_shared<StoryRecords>();
    std::shared_ptr<Reputation> reputation = std::make_shared<Reputation>();
    std::shared_ptr<Employees> employees = std::make_shared<Employees>();
    std::shared_ptr<StoryEvents> events = std::make_shared<StoryEvents>();
    std::shared_ptr<StorySystem> stories = std::make_shared<StorySystem>(
        std::make_shared<StoryControllerFactory>(reputation, employees, events), records);

    // The records are filled after the StorySystem has been built. The tests still find them,
    // because the system takes its stories from the table in Initialize and not in its
    // constructor.
    StorySystemRig() {
        records->Add("MAIN_CHAPTER_1", "Main", 500);
        // Ana's story needs 10 attended clients and employee level 2.
        records->Add("SIDE_ANA_1", "Side", 10, 2, "EMPLOYEE_ANA");
        records->Add("MAIN_CHAPTER_1", "Side", 0);  // the first record of an id wins
        records->Add("ODD", "legend", 0);
        records->Add("main_lower", "main", 100);  // names no story type: Unknown, needing 100 of nothing
    }
};

TEST(StorySystemTest, MainStoriesUnlockByReputationAndSideStoriesByAttendedClientsAndLevel) {
    StorySystemRig rig;
    rig.stories->Initialize();
    ASSERT_EQ(rig.stories->Stories().size(), 4u);
    auto main = rig.stories->Find("MAIN_CHAPTER_1");
    auto side = rig.stories->Find("SIDE_ANA_1");
    EXPECT_EQ(main->StaticModel().Type(), StoryType::Main);
    EXPECT_EQ(rig.stories->Find("main_lower")->StaticModel().Type(), StoryType::Unknown);
    EXPECT_FALSE(rig.stories->Find("main_lower")->CanBePlayed());
    EXPECT_EQ(rig.stories->Find("ODD")->StaticModel().Type(), StoryType::Unknown);
    EXPECT_TRUE(rig.stories->Find("ODD")->CanBePlayed()) << "unknown type: resource and level 0";

    // The threshold is inclusive: 499 is too little for the 500 of this story, and exactly 500 is
    // enough.
    rig.reputation->reputation = 499;
    EXPECT_FALSE(main->CanBePlayed());
    rig.reputation->reputation = 500;
    EXPECT_TRUE(main->CanBePlayed());

    rig.employees->attended["EMPLOYEE_ANA"] = 10;
    rig.employees->levels["EMPLOYEE_ANA"] = 1;
    // Ten clients are enough, but level 1 is below the needed 2, so both conditions have to hold
    // together.
    EXPECT_FALSE(side->CanBePlayed());
    rig.employees->levels["EMPLOYEE_ANA"] = 2;
    EXPECT_TRUE(side->CanBePlayed());
    EXPECT_EQ(rig.stories->GetStoriesForEmployee("EMPLOYEE_ANA").size(), 1u);
}

TEST(StorySystemTest, UnlocksRepeatAtEveryRefreshUntilPlayed) {
    StorySystemRig rig;
    rig.stories->Initialize();
    // With 100 reputation the main story (500) stays locked, Ana has no attended clients, and
    // main_lower has no known type to count reputation for. That leaves ODD alone.
    rig.reputation->reputation = 100;
    rig.stories->RefreshUnlockedStories();
    rig.stories->RefreshUnlockedStories();
    // An unlock is not remembered as announced: two refreshes send it twice.
    EXPECT_EQ(rig.events->heard, (std::vector<std::string>{"unlocked ODD", "unlocked ODD"}));

    rig.events->heard.clear();
    auto story = rig.stories->Find("main_lower");
    // This story cannot be played by its conditions, yet Play and Finish go through, so a caller
    // has to ask CanBePlayed first. Only Finish marks it as played.
    story->Play();
    EXPECT_FALSE(story->IsPlayed());
    story->Finish();
    EXPECT_TRUE(story->IsPlayed());
    // Finishing without Play sends a finish event with no start before it, and the refresh that
    // follows is silent about ODD.
    rig.stories->Find("ODD")->Finish();
    rig.stories->RefreshUnlockedStories();
    EXPECT_EQ(rig.events->heard,
              (std::vector<std::string>{"start main_lower", "finish main_lower", "finish ODD"}));
}

TEST(StorySystemTest, PlayedStoriesAndTheLoveInterestRoundTripThroughTheStoriesMember) {
    StorySystemRig rig;
    rig.stories->Initialize();
    rig.stories->Find("SIDE_ANA_1")->Finish();
    rig.stories->SetLoveInterest(3);
    StoryPersistenceService persistence(rig.stories);
    const core::json::JsonSystem json{nullptr};
    const auto text = json.SerializeObject(persistence.GeneratePersistentData());
    ASSERT_TRUE(text);
    // Stories are written in the order their records were added, not sorted by id: SIDE_ANA_1
    // stands before ODD. Unplayed ones are written too.
    EXPECT_EQ(
        *text,
        R"({"StorySaveModels":[{"id":"MAIN_CHAPTER_1","played":false},{"id":"SIDE_ANA_1","played":true},)"
        R"({"id":"ODD","played":false},{"id":"main_lower","played":false}],"LoveInterest":3})");

    StorySystemRig fresh;
    fresh.stories->Initialize();
    // GONE matches no record and is skipped; MAIN_CHAPTER_1 is absent from the text and stays
    // unplayed.
    const auto loaded = json.DeserializeObject<StoriesSaveModel>(
        R"({"StorySaveModels":[{"id":"SIDE_ANA_1","played":true},{"id":"GONE","played":true}],"LoveInterest":3})");
    ASSERT_NE(loaded, nullptr);
    StoryPersistenceService(fresh.stories).LoadPersistentData(*loaded);
    EXPECT_TRUE(fresh.stories->Find("SIDE_ANA_1")->IsPlayed());
    EXPECT_FALSE(fresh.stories->Find("MAIN_CHAPTER_1")->IsPlayed());
    EXPECT_EQ(fresh.stories->LoveInterest(), 3);

    StorySystem empty(nullptr, nullptr);
    empty.Initialize();
    // The system lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // default one would delete a local object.
    StoryPersistenceService(std::shared_ptr<IStorySystem>(&empty, [](IStorySystem*) {
    })).LoadPersistentData(*loaded);
    EXPECT_EQ(empty.LoveInterest(), 3) << "kept even without any story";
}

}  // namespace
}  // namespace storytest
