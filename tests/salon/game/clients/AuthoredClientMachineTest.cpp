// The authored client machine, run with the game's actions over a reception scene: the test plays the
// walks' arrivals and the server seconds, and reads which sub-machine and state the client is in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ClientActionsRig.h"
#include "core/fsm/Fsm.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/timedjobs/TimedJobsSystem.h"
#include "salon/game/clients/actions/ClientGameActions.h"
#include "salon/game/people/PersonMachineRig.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/clients/ClientsFakes.h"
#include "salon/rules/clients/ClientsRig.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/reception/ReceptionScene.h"
#include "salon/rules/zones/ZoneTimersSettings.h"

namespace personfsmtest {
namespace {

std::string Authored(const std::string& name) {
    std::ifstream in(std::filesystem::path(SALON_ASSETS_DIR) / "fsm" / "Client" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Notes who is let go, by id: holding the client would hold its views pool and, through it, this system.
struct LeavingClients : IClientsSystem {
    ClientList clients;
    std::vector<int> despawned;
    const ClientList& Clients() const override { return clients; }
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    std::shared_ptr<ClientController> SpawnClient() override { return nullptr; }
    void DespawnClient(const std::shared_ptr<ClientController>& client) override {
        despawned.push_back(client->Id());
    }
};

// The one employee of the salon, by its id.
struct OnePerson : modules::people::Primary::IPeopleSystem {
    std::shared_ptr<modules::people::PeopleController> person;
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    int GenerateUniqueId() const override { return 0; }
    std::shared_ptr<modules::people::PeopleController> Spawn(int, const std::string&) override {
        return nullptr;
    }
    void Despawn(int) override {}
    std::shared_ptr<modules::people::PeopleController> Find(int id) const override {
        return person && person->Id() == id ? person : nullptr;
    }
    std::vector<std::shared_ptr<modules::people::PeopleController>> Find(const Filter&) const override {
        return {};
    }
    std::shared_ptr<modules::people::PeopleController> FindFirst(const Filter&) const override {
        return nullptr;
    }
};

struct AuthoredClientMachineTest : ::testing::Test {
    PersonMachineRig<> rig;
    std::shared_ptr<modules::timedjobs::TimedJobsSystem> jobs =
        std::make_shared<modules::timedjobs::TimedJobsSystem>(nullptr, nullptr);
    salontest::ReceptionScene scene{1, &rig.engine, jobs};
    std::shared_ptr<salon::game::time::ReceptionService> reception =
        std::make_shared<salon::game::time::ReceptionService>(
            salon::game::time::ReceptionService::Ports{scene.zones, nullptr, {}});
    std::shared_ptr<LeavingClients> clients = std::make_shared<LeavingClients>();

    AuthoredClientMachineTest() {
        salon::game::RegisterClientGameActions(rig.machines.library->Actions());
        rig.container->Bind<salon::game::time::ReceptionService>().FromInstance(reception);
        rig.container->Bind<IClientsSystem>().FromInstance(std::shared_ptr<IClientsSystem>(clients));
        rig.container->Bind<Secondary::IWaitingAreaService>().FromInstance(
            std::shared_ptr<Secondary::IWaitingAreaService>(scene.waiting));
        rig.Root(Authored("Main"));
        for (const auto& [state, name] : JsonEnumNames(eClientState{})) {
            if (state != eClientState::Selector)
                rig.Sub(std::string(name), Authored(std::string(name) + "SubFSM"));
        }
        scene.records->byId["B_RECEPTION_AREA"]->workArea = "ZezuvIder";
    }

    // "<sub-state>/<state of its machine>", or the root's state while no sub-machine runs.
    static std::string Where(const ClientController& client) {
        const std::string sub = client.State();
        if (sub == "Selector") return "Main/" + PersonMachineRig<>::RootState(client);
        const auto* machine = PersonMachineRig<>::SubOf(client, sub);
        return sub + "/" + (machine && machine->GetMachine() ? machine->GetMachine()->ActiveStateName() : "");
    }
    static void Frames(ClientController& client, int count = 3) {
        for (int i = 0; i < count; ++i) client.Tick(0.1f);
    }
};

TEST_F(AuthoredClientMachineTest, AClientOfAClosedSalonTurnsBackAndIsLetGo) {
    const auto client = rig.Client();
    Frames(*client);
    EXPECT_EQ(Where(*client), "ExitShop/Leave");
    client->SendEvent("GAMEPLAY_NAVIGATION_COMPLETED");
    Frames(*client);
    EXPECT_EQ(Where(*client), "Main/Despawn");
    EXPECT_EQ(clients->despawned, std::vector<int>{client->Id()});
}

TEST_F(AuthoredClientMachineTest, AClientQueuesIsCalledToTheDeskAndLeavesWhenNobodyServesIt) {
    reception->Open();
    scene.StaffDesk(0);
    const auto client = rig.Client();
    Frames(*client);
    EXPECT_EQ(Where(*client), "EnterShop/WalkIn");

    client->SendEvent("GAMEPLAY_NAVIGATION_COMPLETED");
    Frames(*client);
    EXPECT_EQ(Where(*client), "Queue/InQueue");

    // The next server second lets the head of the queue out to the free desk.
    scene.Second();
    Frames(*client);
    EXPECT_EQ(Where(*client), "Reception/Walk");
    const auto desk = client->Slot()->CurrentLockedSlot();
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->Id(), 1);

    // At the desk no employee can be found: the client lets go of the place and walks out.
    client->SendEvent("GAMEPLAY_NAVIGATION_COMPLETED");
    Frames(*client);
    EXPECT_EQ(Where(*client), "ExitShop/Leave");
    EXPECT_EQ(client->Slot()->CurrentLockedSlot(), nullptr);
    EXPECT_TRUE(desk->IsFree());
    client->SendEvent("GAMEPLAY_NAVIGATION_COMPLETED");
    Frames(*client);
    EXPECT_EQ(clients->despawned, std::vector<int>{client->Id()});
}

// While gameplay runs an arrival reaches the machine twice in a row: the walk's event and the gameplay
// navigation's. The pair moves the client one step, never over the next walk: at the desk with nobody to
// serve it the client walks out and is gone only when that walk ends.
TEST_F(AuthoredClientMachineTest, AnArrivalHeardTwiceMovesTheClientOneStepOnly) {
    reception->Open();
    scene.StaffDesk(0);
    const auto client = rig.Client();
    const auto arrive = [&] {
        client->SendEvent("NAVIGATION_COMPLETED");
        client->SendEvent("GAMEPLAY_NAVIGATION_COMPLETED");
        Frames(*client);
    };
    Frames(*client);
    ASSERT_EQ(Where(*client), "EnterShop/WalkIn");
    arrive();
    EXPECT_EQ(Where(*client), "Queue/InQueue");
    scene.Second();
    Frames(*client);
    ASSERT_EQ(Where(*client), "Reception/Walk");
    arrive();
    EXPECT_EQ(Where(*client), "ExitShop/Leave") << "nobody serves it: it walks out, not yet gone";
    EXPECT_TRUE(clients->despawned.empty());
    arrive();
    EXPECT_EQ(clients->despawned, std::vector<int>{client->Id()});
}

TEST_F(AuthoredClientMachineTest, TheClosingReceptionSendsQueuedClientsAway) {
    reception->Open();
    const auto client = rig.Client();
    Frames(*client);
    client->SendEvent("GAMEPLAY_NAVIGATION_COMPLETED");
    Frames(*client);
    ASSERT_EQ(Where(*client), "Queue/InQueue");

    reception->Close();
    Frames(*client);
    EXPECT_EQ(Where(*client), "ExitShop/Leave");
}

TEST_F(AuthoredClientMachineTest, AServedClientGetsItsCutPaysAndLeaves) {
    // The desk's receptionist (person 100) cuts too; its view's "CuttingSubFSM" stands for its cutting.
    const auto staffViews = std::make_shared<clienttest::PersonViews>(rig.engine, rig.machines);
    auto record = rig.Record("Employee");
    const auto employee =
        std::make_shared<EmployeeController>(std::make_unique<EmployeeModel>(100, record),
                                             EmployeeController::Services{staffViews, nullptr, nullptr});
    employee->Inject(*rig.container);
    employee->Initialize();
    employee->SpawnInWorld();
    const auto people = std::make_shared<OnePerson>();
    people->person = employee;
    rig.container->Bind<modules::people::Primary::IPeopleSystem>().FromInstance(
        std::shared_ptr<modules::people::Primary::IPeopleSystem>(people));

    // One hair style paying 100 with a money bonus of 0.2; a clock the test moves; a cutting chair with a
    // client place and the employee's place.
    auto styles = std::make_shared<clienttest::StylesTable>();
    styles->Add(eStyleType::Hair, "Advanced", true);
    rig.container->Bind<IStylesSystem>().FromInstance(std::shared_ptr<IStylesSystem>(styles));
    auto bonuses = std::make_shared<clientactionstest::Bonuses>();
    bonuses->style[eUpgradeResourceType::Money] = 0.2f;
    rig.container->Bind<IBonusService>().FromInstance(std::shared_ptr<IBonusService>(bonuses));
    auto clock = std::make_shared<clientactionstest::Clock>();
    rig.container->Bind<modules::time::Primary::ITimeService>().FromInstance(
        std::shared_ptr<modules::time::Primary::ITimeService>(clock));
    rig.container->Bind<ZoneTimersSettings>().FromInstance(std::make_shared<ZoneTimersSettings>());
    auto wallet = std::make_shared<styletest::Wallet>();
    rig.container->Bind<ICurrencyService>().FromInstance(std::shared_ptr<ICurrencyService>(wallet));
    auto statistics = std::make_shared<modules::statistics::StatisticsSystem>();
    rig.container->Bind<salon::game::statistics::VeskoStatisticsService>().FromInstance(
        std::make_shared<salon::game::statistics::VeskoStatisticsService>(statistics));
    rig.container->Bind<modules::zones::Primary::IZonesSystem>().FromInstance(
        std::shared_ptr<modules::zones::Primary::IZonesSystem>(scene.zones));
    scene.records->Add("B_CHAIR_CUT_1", "ChairCut", "Upgradeable");
    const auto chairObject = scene.Object("Chair");
    scene.Slot(chairObject, "ClientHair", eSlotType::ClientHair);
    scene.Slot(chairObject, "EmployeeHair", eSlotType::EmployeeHair);
    scene.Bind<UpgradeableZoneController>("B_CHAIR_CUT_1", "B_CHAIR_CUT_1",
                                          chairObject->AddComponent<VeskoZoneView>(), 1);

    reception->Open();
    scene.StaffDesk(0);
    const auto client = rig.Client();
    Frames(*client);
    client->SendEvent("GAMEPLAY_NAVIGATION_COMPLETED");
    Frames(*client);
    scene.Second();
    Frames(*client);
    ASSERT_EQ(Where(*client), "Reception/Walk");
    client->SendEvent("GAMEPLAY_NAVIGATION_COMPLETED");
    Frames(*client);
    EXPECT_EQ(Where(*client), "Reception/Attend");
    EXPECT_EQ(client->Requests()->EmployeeAttending(), employee);

    clock->gameTime += 1;  // the acceptance is over
    Frames(*client);
    ASSERT_EQ(Where(*client), "Cutting/Walk");
    EXPECT_EQ(client->ZoneAssociated()->AssociatedZone()->model()->id, "B_CHAIR_CUT_1");

    employee->View()->gameObject()->FindChild("CuttingSubFSM")->GetComponent<core::fsm::Fsm>()->Enable();
    // Seated: the employee is called and pinned, the style job runs out, the style is done.
    client->SendEvent("GAMEPLAY_NAVIGATION_COMPLETED");
    client->Tick(0.1f);
    EXPECT_EQ(Where(*client), "Cutting/Work");
    EXPECT_EQ(employee->ClientsAttended()->CurrentClient(), client);
    ASSERT_NE(employee->Slot()->CurrentLockedSlot(), nullptr);
    EXPECT_TRUE(employee->Slot()->CurrentLockedSlot()->IsPersonInSlot());
    for (int i = 0; i < 4; ++i) {
        jobs->Tick(0.1f);
        client->Tick(0.1f);
    }
    EXPECT_EQ(Where(*client), "Paying/InQueue");
    EXPECT_TRUE(client->Requests()->GetHairRequest()->IsRequestFulfilled);

    scene.Second();
    Frames(*client);
    EXPECT_EQ(Where(*client), "Paying/Pay");
    clock->gameTime += 1;
    Frames(*client);
    EXPECT_EQ(Where(*client), "ExitShop/Leave");
    EXPECT_DOUBLE_EQ(wallet->money, 48);  // the style's 40 with the 0.2 bonus
    EXPECT_DOUBLE_EQ(statistics->GetDouble("CLIENT_MONEY_PAYMENT_COUNT"), 48);
    EXPECT_EQ(employee->ClientsAttended()->TotalClientsAttended(), 1);
    EXPECT_EQ(client->Requests()->EmployeeAttending(), nullptr);
}

}  // namespace
}  // namespace personfsmtest
