/*
 * Checks when story props enter the scene, which ids they get and which visual they show. The prop
 * system compares each record's required value with a statistic on RefreshPropPeople and spawns
 * those that are met through the same people system as ordinary clients. Fakes stand in for the
 * records service, the statistics and the story choice, so a test changes one of them and
 * refreshes again. Nothing happens between refreshes: a changed statistic or choice has no effect
 * until one runs.
 */
#include <gtest/gtest.h>

#include "modules/statistics/StatisticsSystem.h"
#include "salon/rules/people/PropPeopleSystem.h"
#include "salon/rules/people/SalonPeopleWorld.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/PropPeopleController.h"
#include "salon/rules/stories/eLoveInterest.h"

namespace peopletest {
namespace {

struct PropRecords : Secondary::IPropPeopleStaticModelsService {
    std::vector<std::shared_ptr<const VeskoPeopleStaticModel>> records;
    // Hands out a copy of the list, so a test may clear or extend records between refreshes.
    std::vector<std::shared_ptr<const VeskoPeopleStaticModel>> PropPeople() const override { return records; }
};

struct Statistics : modules::statistics::Primary::IStatisticsSystem {
    std::map<std::string, int> ints;
    void Initialize() override {}
    void Dispose() override {}
    int GetInt(const std::string& id) const override {
        const auto it = ints.find(id);
        // An id that was never set reads as 0, so a record that requires 0 is met from the start.
        return it == ints.end() ? 0 : it->second;
    }
    double GetDouble(const std::string&) const override { return 0; }
    float GetFloat(const std::string&) const override { return 0; }
    void SetInt(const std::string& id, int value) override { ints[id] = value; }
    void SetDouble(const std::string&, double) override {}
    void SetFloat(const std::string&, float) override {}
    void AddInt(const std::string& id, int value) override { ints[id] += value; }
    void AddDouble(const std::string&, double) override {}
    void AddFloat(const std::string&, float) override {}
    void Save() override {}
};

// Only the love interest is live here; lookups find no story. The initial 0 stands for no choice
// made yet.
struct StoryChoice : IStorySystem {
    int loveInterest = 0;
    StoryList Stories() const override { return {}; }
    int LoveInterest() const override { return loveInterest; }
    void Initialize() override {}
    void Dispose() override {}
    void RefreshUnlockedStories() override {}
    std::shared_ptr<StoryController> Find(const std::string&) const override { return nullptr; }
    std::shared_ptr<StoryController> FindFirst(const Predicate&) const override { return nullptr; }
    StoryList FindAll(const Predicate&) const override { return {}; }
    StoryList GetStoriesForEmployee(const std::string&) const override { return {}; }
    void SetLoveInterest(int id) override { loveInterest = id; }
};

struct PropPeopleSystemTest : ::testing::Test, SalonPeopleWorld {
    std::shared_ptr<PropRecords> props = std::make_shared<PropRecords>();
    std::shared_ptr<Statistics> statistics = std::make_shared<Statistics>();
    std::shared_ptr<PropPeopleSystem> system;

    // The prop is added before Build, so its record is in the world when the people system is
    // made. Both types are passed to Build because the tests spawn clients and props.
    PropPeopleSystemTest() {
        records->Add("VESKO_CLIENT", "Client");
        Prop("PROP_SLEEPY", "ZONES_BUILT", 3, "sleepy");
        Build({eVeskoPeopleType::Client, eVeskoPeopleType::PropPeople});
        system = std::make_shared<PropPeopleSystem>(props, people, statistics);
        system->Initialize();
    }

    // The record goes to two places: the world, which needs it to spawn the person, and the props
    // service, which the system walks on refresh. Clearing props->records removes a prop from the
    // second only, which is enough to keep it from spawning.
    void Prop(const std::string& id, const std::string& statistic, int value, const std::string& visual) {
        auto record = records->Add(id, "PropPeople");
        record->statisticRequirement = statistic;
        record->statisticValue = value;
        record->visualName = visual;
        props->records.push_back(record);
    }
};

TEST_F(PropPeopleSystemTest, APropAppearsOnceItsStatisticIsReachedAndOnlyOnce) {
    system->RefreshPropPeople();
    EXPECT_TRUE(system->PropPeople().empty());
    statistics->SetInt("ZONES_BUILT", 3);
    system->RefreshPropPeople();
    // The second refresh finds the requirement still met and must not spawn the prop again.
    system->RefreshPropPeople();
    ASSERT_EQ(system->PropPeople().size(), 1u);
    const auto prop = system->PropPeople()[0];
    EXPECT_EQ(prop->View()->InstanceInScene()->name(), "PropPeople_sleepy");
    EXPECT_FALSE(prop->View()->IsShowing());  // its machine shows it
    EXPECT_TRUE(prop->Fsm()->IsEnabled());
    EXPECT_NE(std::dynamic_pointer_cast<PropPeopleController>(prop), nullptr);

    statistics->SetInt("ZONES_BUILT", 0);  // stays for the scene
    system->RefreshPropPeople();
    EXPECT_EQ(system->PropPeople().size(), 1u);
    // Disposing has to take the prop out of the people system too, not just out of this system's
    // own list. The test's pointer keeps the prop alive, so its id can still be read.
    system->Dispose();
    EXPECT_TRUE(system->PropPeople().empty());
    EXPECT_EQ(people->Find(prop->Id()), nullptr);
}

TEST_F(PropPeopleSystemTest, AZeroValueSpawnsAtOnceAndIdsSkipThoseInUse) {
    // Drops the fixture's prop, so PROP_FREE is the only candidate and the size and id checks
    // speak of it alone.
    props->records.clear();
    Prop("PROP_FREE", "NEVER_SET", 0, "sleepy");
    // The clients hold ids 0 to 4, so the first one left for the prop is 5.
    for (int id = 0; id <= 4; ++id) Spawn(id, "VESKO_CLIENT", false);
    system->RefreshPropPeople();
    ASSERT_EQ(system->PropPeople().size(), 1u);
    EXPECT_EQ(system->PropPeople()[0]->Id(), 5);
    EXPECT_EQ(system->LastId(), 5);
}

TEST_F(PropPeopleSystemTest, TheLoveInterestPropShowsTheChosenOneAfterAChoiceAndItsOwnVisualBefore) {
    const auto stories = std::make_shared<StoryChoice>();
    // Bound after the system was made but before the refresh that spawns the prop, which is when
    // the choice is read.
    container->Bind<IStorySystem>().FromInstance(std::shared_ptr<IStorySystem>(stories));
    props->records.clear();
    Prop("PROP_LOVE_INTEREST", "NEVER_SET", 0, "sleepy");
    system->RefreshPropPeople();
    ASSERT_EQ(system->PropPeople().size(), 1u);
    EXPECT_EQ(system->PropPeople()[0]->View()->InstanceInScene()->name(), "PropPeople_sleepy");

    // The visual is settled at spawn, so the prop must be removed and spawned again for the choice
    // to show. The system can be refreshed after Dispose without a new Initialize.
    system->Dispose();
    stories->SetLoveInterest(static_cast<int>(eLoveInterest::ELENA));
    system->RefreshPropPeople();
    ASSERT_EQ(system->PropPeople().size(), 1u);
    EXPECT_EQ(system->PropPeople()[0]->View()->InstanceInScene()->name(), "PropPeople_elena");
}

}  // namespace
}  // namespace peopletest
