/*
 * Checks how client spawning sits on the people system: ids handed out and given back, templates
 * that yield no client, and the bindings the installer makes. The fixture builds a small people
 * world with one client and one employee template, and its constructor runs anew for each test, so
 * no ids carry over between them. The first two tests drive the spawn service directly; the last
 * one goes through a scene container that shares the fixture's people system. Expected ids follow
 * from the order of spawns and despawns, so moving a call within a test changes the numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "salon/game/clients/ClientsSpawnService.h"
#include "salon/game/wiring/ClientsGameInstaller.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/ClientSubControllerFactories.h"
#include "salon/rules/clients/ClientsSystem.h"
#include "salon/rules/clients/IExpenseView.h"
#include "salon/rules/people/SalonPeopleWorld.h"

namespace peopletest {
namespace {

using salon::game::clients::ClientsSpawnService;

struct ClientsGlueTest : ::testing::Test, SalonPeopleWorld {
    ClientsGlueTest() {
        records->Add("VESKO_CLIENT", "Client");
        records->Add("VESKO_EMPLOYEE", "Employee");
        Build({eVeskoPeopleType::Client, eVeskoPeopleType::Employee});
    }
};

TEST_F(ClientsGlueTest, ClientsTakeTheFirstFreeIdFromTheLastOneAndSkipLiveOnes) {
    // Employees hold ids 0 and 1, so the client's search, which starts at 0, passes both and ends
    // at 2.
    ASSERT_NE(Spawn(0, "VESKO_EMPLOYEE"), nullptr);
    ASSERT_NE(Spawn(1, "VESKO_EMPLOYEE"), nullptr);
    ClientsSpawnService service(people);

    const auto first = service.SpawnClient("VESKO_CLIENT");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id(), 2);
    EXPECT_EQ(service.LastId(), 2);
    // In the world: a view whose machine knows the person.
    ASSERT_NE(first->View().Get(), nullptr);
    EXPECT_EQ(people->Find(2), first);

    const auto second = service.SpawnClient("VESKO_CLIENT");
    ASSERT_NE(second, nullptr);
    // Person 2 is still live, so the search from the counter at 2 moves on to 3.
    EXPECT_EQ(second->Id(), 3);

    // Departed ids below the counter stay unused; the counter's own id is taken again once free.
    service.DespawnClient(first);
    EXPECT_EQ(people->Find(2), nullptr);
    service.DespawnClient(second);
    // Both 2 and 3 are free now, but the counter stands at 3 and the search never goes back below
    // it.
    const auto third = service.SpawnClient("VESKO_CLIENT");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Id(), 3);
}

TEST_F(ClientsGlueTest, AnUnknownTemplateOrANonClientGivesNoClientAndLeavesNoPerson) {
    ClientsSpawnService service(people);
    platform::LogCapture log;

    EXPECT_EQ(service.SpawnClient("NO_SUCH_PERSON"), nullptr);
    EXPECT_EQ(service.SpawnClient("VESKO_EMPLOYEE"), nullptr);
    // The employee did get spawned before it was found to be no client, so an empty id 0 shows it
    // was taken out again.
    EXPECT_EQ(people->Find(0), nullptr);
    EXPECT_TRUE(log.Contains("#Clients# People VESKO_EMPLOYEE is no client; despawned"));
    // The next client still starts its search at 0.
    const auto client = service.SpawnClient("VESKO_CLIENT");
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->Id(), 0);
}

TEST_F(ClientsGlueTest, TheInstallerWiresTheClientsSystemToThePeopleSystem) {
    // The game scene's container, apart from the people world's own.
    platform::DiContainer scene;
    // Sharing the fixture's own people system lets the test look up through people whatever the
    // resolved clients system spawns.
    scene.Bind<modules::people::Primary::IPeopleSystem>().FromInstance(
        std::shared_ptr<modules::people::Primary::IPeopleSystem>(people));
    salon::game::wiring::ClientsGameInstaller installer;
    installer.expensesPoolContainer = engine.world().CreateGameObject("Expenses");
    scene.Install(installer);
    scene.Finalize();

    const auto clients = scene.TryResolve<IClientsSystem>();
    ASSERT_NE(clients, nullptr);
    EXPECT_NE(scene.TryResolve<ClientSubControllerFactories>(), nullptr);
    // Without a template the pool is there but gives nothing.
    const auto pool = scene.TryResolve<IExpenseViewPool>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Spawn().Get(), nullptr);

    clients->Initialize();
    const auto client = clients->SpawnClient();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(people->Find(client->Id()), client);
    ASSERT_EQ(clients->Clients().size(), 1u);

    clients->DespawnClient(client);
    // The list is checked after both the despawn and a tick, so the test holds whichever of the
    // two drops the client. The held pointer keeps the id readable afterwards.
    clients->Tick(0.1f);
    EXPECT_TRUE(clients->Clients().empty());
    EXPECT_EQ(people->Find(client->Id()), nullptr);
}

}  // namespace
}  // namespace peopletest
