// The authored client machine, run with the game's actions over a reception scene: the test plays the
// walks' arrivals and the server seconds, and reads which sub-machine and state the client is in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "salon/game/clients/actions/ClientGameActions.h"
#include "salon/game/people/PersonMachineRig.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/people/PeopleSlotSubController.h"
#include "salon/rules/zones/reception/ReceptionScene.h"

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

struct AuthoredClientMachineTest : ::testing::Test {
    PersonMachineRig<> rig;
    salontest::ReceptionScene scene{1, &rig.engine};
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
    client->SendEvent("NAVIGATION_COMPLETED");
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
    client->SendEvent("NAVIGATION_COMPLETED");
    Frames(*client);
    EXPECT_EQ(Where(*client), "ExitShop/Leave");
    EXPECT_EQ(client->Slot()->CurrentLockedSlot(), nullptr);
    EXPECT_TRUE(desk->IsFree());
    client->SendEvent("NAVIGATION_COMPLETED");
    Frames(*client);
    EXPECT_EQ(clients->despawned, std::vector<int>{client->Id()});
}

TEST_F(AuthoredClientMachineTest, TheClosingReceptionSendsQueuedClientsAway) {
    reception->Open();
    const auto client = rig.Client();
    Frames(*client);
    client->SendEvent("NAVIGATION_COMPLETED");
    Frames(*client);
    ASSERT_EQ(Where(*client), "Queue/InQueue");

    reception->Close();
    Frames(*client);
    EXPECT_EQ(Where(*client), "ExitShop/Leave");
}

}  // namespace
}  // namespace personfsmtest
