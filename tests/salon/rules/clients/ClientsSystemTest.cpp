/*
 * Checks how the clients system keeps its list while clients come and go. The fake spawn service
 * logs each request and builds clients through the rig, so a test can compare the log with the
 * list. Letting a client go only marks it; the next Tick, or Dispose, does the removal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "salon/rules/clients/ClientsRig.h"
#include "salon/rules/clients/ClientsSystem.h"

namespace salon::rules {
namespace {

// Spawns rig clients and records what it is asked.
struct Spawner : Secondary::IClientsSpawnService {
    clienttest::ClientsRig& rig;
    std::vector<std::string> calls;
    bool fail = false;

    explicit Spawner(clienttest::ClientsRig& rig) : rig(rig) {}
    std::shared_ptr<ClientController> SpawnClient(const std::string& templateId) override {
        calls.push_back("spawn " + templateId);
        return fail ? nullptr : rig.Client();
    }
    void DespawnClient(const std::shared_ptr<ClientController>& client) override {
        // The id is logged first, then Dispose sends the client's view back to the rig's pool,
        // where the first test counts it.
        calls.push_back("despawn " + std::to_string(client->Id()));
        client->Dispose();
    }
};

struct ClientsSystemTest : ::testing::Test {
    clienttest::ClientsRig rig;
    std::shared_ptr<Spawner> spawner = std::make_shared<Spawner>(rig);
    ClientsSystem system{spawner};

    ClientsSystemTest() { system.Initialize(); }
};

TEST_F(ClientsSystemTest, ALetGoClientStaysListedUntilTheNextTickThenLeavesTheWorld) {
    const auto first = system.SpawnClient();
    const auto second = system.SpawnClient();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(spawner->calls, (std::vector<std::string>{"spawn VESKO_CLIENT", "spawn VESKO_CLIENT"}));
    EXPECT_EQ(system.Clients(), (IClientsSystem::ClientList{first, second}));
    // Remembers the address, because a caller may hold on to the returned reference: a tick has to
    // change the list in place and not swap in another.
    const auto* listed = &system.Clients();

    system.DespawnClient(first);
    const auto third = system.SpawnClient();  // in the same frame: not affected
    EXPECT_EQ(system.Clients(), (IClientsSystem::ClientList{first, second, third}));
    EXPECT_TRUE(first->View());

    system.Tick(0.016f);
    EXPECT_EQ(system.Clients(), (IClientsSystem::ClientList{second, third}));
    EXPECT_EQ(&system.Clients(), listed) << "the same list object";
    // Ids start at 1 in a fresh rig, so this entry reads "despawn 1". The third client, spawned
    // after the request, stays.
    EXPECT_EQ(spawner->calls.back(), "despawn " + std::to_string(first->Id()));
    EXPECT_FALSE(first->View()) << "its view went back to the pool";
    EXPECT_EQ(rig.views->despawned, 1);
    EXPECT_TRUE(system.ClientsToRemove().empty());

    system.Tick(0.016f);
    EXPECT_EQ(system.Clients().size(), 2u);
}

TEST_F(ClientsSystemTest, DisposeDespawnsTheLiveClientsAndForgetsTheOnesLetGo) {
    const auto first = system.SpawnClient();
    const auto second = system.SpawnClient();
    system.DespawnClient(first);
    spawner->calls.clear();
    system.Dispose();
    // The client already let go appears once, not twice, although it was both listed and waiting
    // for removal when Dispose began.
    EXPECT_EQ(spawner->calls, (std::vector<std::string>{"despawn " + std::to_string(first->Id()),
                                                        "despawn " + std::to_string(second->Id())}));
    EXPECT_TRUE(system.Clients().empty());
    EXPECT_TRUE(system.ClientsToRemove().empty());
    system.Initialize();
    spawner->calls.clear();
    system.Tick(0.016f);
    EXPECT_TRUE(spawner->calls.empty()) << "no client of the old session is despawned again";
}

TEST_F(ClientsSystemTest, AFailedSpawnListsNothing) {
    spawner->fail = true;
    // The null result goes to the caller but must stay out of the list: Dispose would otherwise
    // hand it to DespawnClient, which reads the client's id.
    EXPECT_EQ(system.SpawnClient(), nullptr);
    EXPECT_TRUE(system.Clients().empty());
}

}  // namespace
}  // namespace salon::rules
