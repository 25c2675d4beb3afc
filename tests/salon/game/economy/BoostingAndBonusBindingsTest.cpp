/*
 * Runs the boosting activation service over real timed jobs and over spawned clients, then checks
 * what the bonus and boosting installers bind. Each service is given just the collaborator its
 * test is about, and null for the others. The calls go in the order Activate, BoostSystems where
 * jobs are involved, then Deactivate, with assertions in between. The last test shares one data
 * object between a table made by hand and a container.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/bonus/Primary/IBonusSystem.h"
#include "modules/timedjobs/TimedJobsSystem.h"
#include "platform/di/DiContainer.h"
#include "salon/game/economy/BonusService.h"
#include "salon/game/economy/BoostingActivationService.h"
#include "salon/game/economy/VeskoBonusStaticModelsService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/wiring/BoostingGameInstaller.h"
#include "salon/game/wiring/VeskoBonusInstaller.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/economy/boosting/BoostingSystem.h"
#include "salon/rules/people/SalonPeopleWorld.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace salon::game::economy {
namespace {

TEST(BoostingActivationServiceTest, EveryBoostedFrameGivesEachRunningJobOneExtraTick) {
    auto jobs = std::make_shared<modules::timedjobs::TimedJobsSystem>(nullptr, nullptr);
    const auto running = jobs->Create(10, {}, {});
    running->Start();
    const auto other = jobs->Create(4, {}, {});
    other->Start();
    BoostingActivationService service({jobs, nullptr, nullptr, nullptr});
    EXPECT_TRUE(service.WillAffectSomething());

    service.Activate(1.5f);
    EXPECT_TRUE(service.IsActivated());
    service.BoostSystems(0.1f * 2);  // a 0.1 s frame with a per-tick job boost of 2
    // A boost of 0.2 over a length of 10 is 0.02, and over 4 it is 0.05. The 1.5 given to Activate
    // plays no part in the jobs' progress.
    EXPECT_FLOAT_EQ(running->Progress(), 0.02f);
    EXPECT_FLOAT_EQ(other->Progress(), 0.05f);
    service.Deactivate();
    EXPECT_FALSE(service.IsActivated());
    EXPECT_TRUE(service.PeopleSpeedsById().empty());

    // With no collaborators at all, the calls have nothing to work on and must still go through.
    BoostingActivationService alone({});
    alone.Activate(2);
    alone.BoostSystems(1);
    alone.Deactivate();
    EXPECT_FALSE(alone.IsActivated());
}

struct SalonClients : rules::IClientsSystem {
    // Returned by reference, so clients added to `list` later are seen by a caller that already
    // holds the result.
    [[nodiscard]] const ClientList& Clients() const override { return list; }
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    std::shared_ptr<rules::ClientController> SpawnClient() override { return nullptr; }
    void DespawnClient(const std::shared_ptr<rules::ClientController>&) override {}
    ClientList list;
};

struct WalkingBoostTest : ::testing::Test, peopletest::SalonPeopleWorld {
    std::shared_ptr<SalonClients> clients = std::make_shared<SalonClients>();
    WalkingBoostTest() {
        // The record is added before the world is built; Walker later spawns by this id.
        records->Add("VESKO_CLIENT", "Client");
        Build();
    }
    std::shared_ptr<rules::ClientController> Walker(int id, float speed) {
        auto client = std::dynamic_pointer_cast<rules::ClientController>(Spawn(id, "VESKO_CLIENT"));
        // Null when the spawn gave nothing or another kind of person. Returning here keeps nulls
        // out of the list, and the test asserts on the result before using it.
        if (!client) return nullptr;
        client->View()->SetSpeed(speed);
        clients->list.push_back(client);
        return client;
    }
};

TEST_F(WalkingBoostTest, ABoostSpeedsEveryClientUpAndItsEndGivesEachItsOwnSpeedBack) {
    const auto slow = Walker(1, 2);
    const auto fast = Walker(2, 4);
    ASSERT_NE(slow, nullptr);
    ASSERT_NE(fast, nullptr);
    BoostingActivationService service({nullptr, clients, nullptr, nullptr});

    service.Activate(1.5f);
    // Each speed is multiplied by the boost: 2 * 1.5 = 3 and 4 * 1.5 = 6.
    EXPECT_FLOAT_EQ(slow->View()->Speed(), 3);
    EXPECT_FLOAT_EQ(fast->View()->Speed(), 6);
    // Holds the speeds from before the boost, by client id; they are what the clients get back
    // when it ends.
    EXPECT_EQ(service.PeopleSpeedsById(), (std::map<int, float>{{1, 2.0f}, {2, 4.0f}}));

    service.Deactivate();
    EXPECT_FLOAT_EQ(slow->View()->Speed(), 2);
    EXPECT_FLOAT_EQ(fast->View()->Speed(), 4);
    EXPECT_TRUE(service.PeopleSpeedsById().empty());
}

TEST(BonusBindingsTest, TheBonusTableIsReadByIdAndTheInstallersBindOneOfEach) {
    auto data = std::make_shared<VeskoGameStaticModel>();
    for (const char* id : {"BONUS_A", "BONUS_B"}) {
        auto record = std::make_shared<rules::VeskoBonusStaticModel>();
        record->id = id;
        data->bonuses[id] = record;
    }
    const VeskoBonusStaticModelsService table(data);
    EXPECT_EQ(table.BonusStaticIds(), (std::vector<std::string>{"BONUS_A", "BONUS_B"}));
    ASSERT_NE(table.GetStaticModel("BONUS_B"), nullptr);
    EXPECT_EQ(table.GetStaticModel("BONUS_B")->id, "BONUS_B");
    // An unknown id gives null, so a caller has to check, while a table without data gives an
    // empty list.
    EXPECT_EQ(table.GetStaticModel("BONUS_C"), nullptr);
    EXPECT_TRUE(VeskoBonusStaticModelsService(nullptr).BonusStaticIds().empty());

    platform::DiContainer container;
    container.Bind<VeskoGameStaticModel>().FromInstance(data);
    wiring::VeskoBonusInstaller bonus;
    wiring::BoostingGameInstaller boosting([] { return 0.0f; });
    container.Install(bonus);
    container.Install(boosting);
    container.Finalize();

    const auto queries = container.Resolve<rules::IBonusService>();
    ASSERT_NE(queries, nullptr);
    // Both interfaces have to lead to one object; the cast crosses from one to the other so that
    // the pointers can be compared.
    EXPECT_EQ(std::dynamic_pointer_cast<rules::Secondary::IBoostingBonusService>(queries),
              container.Resolve<rules::Secondary::IBoostingBonusService>());
    // Records in the table alone add nothing to a query: the result is 0 though two bonuses are
    // listed.
    EXPECT_EQ(queries->GetWaitingAreaTimeBonus(rules::eWorkAreaType::ZezuvIder), 0);
    EXPECT_NE(container.Resolve<modules::bonus::Primary::IBonusSystem>(), nullptr);
    EXPECT_EQ(
        container.Resolve<modules::bonus::Secondary::IBonusStaticModelsService>()->BonusStaticIds().size(),
        2u);

    const auto system = container.Resolve<rules::IBoostingSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->IsActive());
    EXPECT_NE(container.Resolve<rules::BoostingPersistanceDataService>(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<BoostingActivationService>(
                  container.Resolve<rules::Secondary::IBoostingActivationService>()),
              nullptr);
}

}  // namespace
}  // namespace salon::game::economy
