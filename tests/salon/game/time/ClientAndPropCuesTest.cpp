/*
 * Checks that queue and schedule events reach the state machines of the intended people. The fakes
 * supply a client list, prop records and statistics that read 0, while SalonPeopleWorld builds the
 * people from the records. Each test sends an event through a cue object, runs a frame and
 * compares state names. Records are added before Build, and the client list must be kept alive by
 * someone other than the cue object.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "salon/game/time/ClientsSystemMachines.h"
#include "salon/game/time/PropPeopleCues.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/people/PropPeopleSystem.h"
#include "salon/rules/people/SalonPeopleWorld.h"

namespace peopletest {
namespace {

struct FakeClients : IClientsSystem {
    ClientList clients;
    const ClientList& Clients() const override { return clients; }
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    std::shared_ptr<ClientController> SpawnClient() override { return nullptr; }
    void DespawnClient(const std::shared_ptr<ClientController>&) override {}
};

struct PropRecords : Secondary::IPropPeopleStaticModelsService {
    std::vector<std::shared_ptr<const VeskoPeopleStaticModel>> records;
    std::vector<std::shared_ptr<const VeskoPeopleStaticModel>> PropPeople() const override { return records; }
};

struct NoStatistics : modules::statistics::Primary::IStatisticsSystem {
    void Initialize() override {}
    void Dispose() override {}
    int GetInt(const std::string&) const override { return 0; }
    double GetDouble(const std::string&) const override { return 0; }
    float GetFloat(const std::string&) const override { return 0; }
    void SetInt(const std::string&, int) override {}
    void SetDouble(const std::string&, double) override {}
    void SetFloat(const std::string&, float) override {}
    void AddInt(const std::string&, int) override {}
    void AddDouble(const std::string&, double) override {}
    void AddFloat(const std::string&, float) override {}
    void Save() override {}
};

struct ClientAndPropCuesTest : ::testing::Test, SalonPeopleWorld {};

TEST_F(ClientAndPropCuesTest, EveryClientMachineHearsTheEventAndAGoneSystemNothing) {
    records->Add("VESKO_CLIENT", "Client");
    Build({eVeskoPeopleType::Client});
    auto clients = std::make_shared<FakeClients>();
    for (int id = 0; id < 2; ++id) {
        // Spawn gives a more general type; a null after the cast means the record did not produce
        // a client.
        auto client = std::dynamic_pointer_cast<ClientController>(Spawn(id, "VESKO_CLIENT"));
        ASSERT_NE(client, nullptr);
        clients->clients.push_back(client);
    }
    clients->clients.push_back(nullptr);  // a hole in the list is skipped

    salon::game::time::ClientsSystemMachines cues(clients);
    cues.SendToEveryClient("QUEUE_POSITION");
    Frame(0.1f);
    EXPECT_EQ(StateOf(*clients->clients[0]), "Queued");
    EXPECT_EQ(StateOf(*clients->clients[1]), "Queued");

    // Keeps one client at hand, since the reset below frees the list. The cue object does not keep
    // the system alive: had it done so, QUEUE_FINISH would still have been sent to this client.
    const auto first = clients->clients[0];
    clients.reset();  // the game scene went away first
    cues.SendToEveryClient("QUEUE_FINISH");
    Frame(0.1f);
    EXPECT_EQ(StateOf(*first), "Queued");
}

TEST_F(ClientAndPropCuesTest, OnlyPropsTriggeredByTheScheduleTypeAreCued) {
    auto props = std::make_shared<PropRecords>();
    for (const auto& [id, trigger] :
         std::vector<std::pair<std::string, std::string>>{{"PROP_OPEN", "open"}, {"PROP_CLOSED", "closed"}}) {
        auto record = records->Add(id, "PropPeople");
        // The statistic reads 0 and the requirement asks for 0, so both props count as present and
        // the expected size is 2.
        record->statisticRequirement = "NEVER_SET";
        record->statisticValue = 0;
        record->visualName = "sleepy";
        record->scheduleTypeTrigger = trigger;
        props->records.push_back(record);
    }
    Build({eVeskoPeopleType::PropPeople});
    auto system = std::make_shared<PropPeopleSystem>(props, people, std::make_shared<NoStatistics>());
    system->Initialize();
    system->RefreshPropPeople();
    ASSERT_EQ(system->PropPeople().size(), 2u);

    const auto cue = salon::game::time::PropPeopleCues(system);
    // The type open matches the trigger of PROP_OPEN alone, so that machine moves on while
    // PROP_CLOSED remains Idle.
    cue("open", "SCHEDULE_STARTS");
    Frame(0.1f);
    std::map<std::string, std::string> states;
    // Keyed by id, so the check does not depend on the order in which the system lists its props.
    for (const auto& prop : system->PropPeople()) states[prop->veskoModel().staticModel->id] = StateOf(*prop);
    EXPECT_EQ(states["PROP_OPEN"], "ScheduleStarted");
    EXPECT_EQ(states["PROP_CLOSED"], "Idle");
    // Disposed while the world the props were built in still exists.
    system->Dispose();
}

}  // namespace
}  // namespace peopletest
