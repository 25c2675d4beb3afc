// Clients and employees spawned by the game's spawn services take the gameplay state of the moment they
// come: pausing freezes every one of them, and resuming sends the arrivals held during the pause and no
// other.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/people/PeopleNavigationSubController.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/walk/UnitWalkController.h"
#include "platform/di/DiContainer.h"
#include "salon/game/clients/ClientsSpawnService.h"
#include "salon/game/employees/EmployeesSpawnService.h"
#include "salon/game/events/GameplayEventsListener.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/wiring/ClientsGameInstaller.h"
#include "salon/game/wiring/EmployeesGameInstaller.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/clients/Secondary/IClientsSpawnService.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeesStub.h"
#include "salon/rules/employees/Secondary/IEmployeesPorts.h"
#include "salon/rules/people/PeopleGameplayNavigationSubController.h"
#include "salon/rules/people/SalonPeopleWorld.h"

namespace salon::game::events {
namespace {

using rules::eWorkAreaType;

// The test fills `list` itself, because SpawnClient here makes nothing and returns null.
// Everything but Clients() does nothing, so the listener can learn of a client from this fake only
// after the test has put it in the list.
struct ListedClients : rules::IClientsSystem {
    ClientList list;
    const ClientList& Clients() const override { return list; }
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    std::shared_ptr<rules::ClientController> SpawnClient() override { return nullptr; }
    void DespawnClient(const std::shared_ptr<rules::ClientController>&) override {}
};

// A person with its gameplay navigation, whichever kind it is.
struct Person {
    std::string name;
    std::shared_ptr<rules::VeskoPeopleController> controller;
    std::shared_ptr<rules::PeopleGameplayNavigationSubController> navigation;
};

// Both signs must agree: the navigation is inactive and the walk is paused. A person without a
// view or a walk counts neither as frozen nor as going on, so a missing walk fails either
// expectation. The controller and the navigation must not be null.
bool Frozen(const Person& person) {
    const auto* view = person.controller->View().Get();
    const auto walk = view ? view->Walk() : nullptr;
    return !person.navigation->IsGameplayActive() && walk && walk->IsPaused();
}

// Not the opposite of Frozen: a person with only one of the two signs switched fails both checks,
// which catches a half-applied pause.
bool GoingOn(const Person& person) {
    const auto* view = person.controller->View().Get();
    const auto walk = view ? view->Walk() : nullptr;
    return person.navigation->IsGameplayActive() && walk && !walk->IsPaused();
}

// The fixture plays the game root. It owns the gameplay flag, the two spawn services that read it
// and the listener that is told of its changes. The spawn services set the state of newcomers,
// while the listener reaches the people already in `crowd` and `staff`.
struct HeldArrivalsTest : ::testing::Test, peopletest::SalonPeopleWorld {
    bool gameplayRunning = false;
    std::shared_ptr<ListedClients> crowd = std::make_shared<ListedClients>();
    std::shared_ptr<employeestest::EmployeesStub> staff = std::make_shared<employeestest::EmployeesStub>();
    std::unique_ptr<clients::ClientsSpawnService> clientSpawner;
    std::unique_ptr<employees::EmployeesSpawnService> employeeSpawner;
    std::unique_ptr<GameplayEventsListener> listener;

    HeldArrivalsTest() {
        records->Add("VESKO_CLIENT", "Client");
        records->Add("VESKO_EMPLOYEE", "Employee");
        Build({rules::eVeskoPeopleType::Client, rules::eVeskoPeopleType::Employee});
        // Captures `this` and reads the field when called, so the spawn services see each later
        // Pause() or Resume() without being rebuilt.
        const auto running = [this] { return gameplayRunning; };
        clientSpawner = std::make_unique<clients::ClientsSpawnService>(people, running);
        employeeSpawner = std::make_unique<employees::EmployeesSpawnService>(people, nullptr, running);
        GameplayEventsListener::Ports ports;
        // The listener shares these two objects with the fixture, so people added to them after
        // this constructor are within its reach.
        ports.clients = crowd;
        ports.employees = staff;
        listener = std::make_unique<GameplayEventsListener>(std::move(ports));
    }

    // As the game root does: the flag first, then the listener.
    void Pause() {
        gameplayRunning = false;
        listener->OnGameplayPaused();
    }
    void Resume() {
        gameplayRunning = true;
        listener->OnGameplayResumed();
    }

    // Spawns through the service under test and then lists the client by hand, since the service
    // is not connected to `crowd`. If the spawn fails, the failure is recorded and the Person
    // holds null pointers, so a test must check the controller before it uses the others.
    Person Client(const std::string& name) {
        const auto client = clientSpawner->SpawnClient("VESKO_CLIENT");
        EXPECT_NE(client, nullptr) << name;
        if (!client) return {name, nullptr, nullptr};
        crowd->list.push_back(client);
        return {name, client, client->GameplayNavigation()};
    }
    Person Employee(const std::string& name) {
        const auto employee = employeeSpawner->SpawnEmployee("VESKO_EMPLOYEE");
        EXPECT_NE(employee, nullptr) << name;
        if (!employee) return {name, nullptr, nullptr};
        // The stub keeps its employees by work area, so the new one has to be filed under some
        // area to be found there.
        staff->byArea[eWorkAreaType::ZezuvIder].push_back(employee);
        return {name, employee, employee->GameplayNavigation()};
    }

    // Walks the person to the end of the line; it arrives within the frames.
    void WalkToTheEnd(const Person& person) {
        // Sixty frames of 0.05 s are 3 s of game frames, enough for this walk to finish. The test
        // also relies on a walk started here finishing while gameplay is paused.
        person.controller->Navigation()->MoveTo({4, 0, 0});
        Frames(60, 0.05f);
    }
};

TEST_F(HeldArrivalsTest, PausingFreezesEveryoneAndResumingSendsOnlyTheArrivalsHeldDuringThePause) {
    // The flag starts false, so without this first Resume() the four people below would be spawned
    // frozen.
    Resume();
    const Person early = Client("client arriving before the pause");
    const Person held = Client("client arriving during the pause");
    const Person idle = Client("client not arriving at all");
    const Person worker = Employee("employee arriving during the pause");
    // The checks below dereference each controller, so a failed spawn has to end the test here.
    ASSERT_TRUE(early.controller && held.controller && idle.controller && worker.controller);
    for (const Person* person : {&early, &held, &idle, &worker})
        EXPECT_TRUE(GoingOn(*person)) << person->name;

    // An arrival while gameplay runs goes to the machine at once and leaves nothing held.
    WalkToTheEnd(early);
    EXPECT_EQ(StateOf(*early.controller), "Arrived");
    EXPECT_FALSE(early.navigation->MustSendEventOnResume());

    Pause();
    // Spawned after the listener was told of the pause, so its frozen state can only come from the
    // spawn service reading the flag.
    const Person late = Client("client spawned during the pause");
    ASSERT_TRUE(late.controller);
    for (const Person* person : {&early, &held, &idle, &worker, &late})
        EXPECT_TRUE(Frozen(*person)) << person->name;

    // Walks started during the pause (as a scripted move would) arrive, but the machines hear nothing yet.
    for (const Person* person : {&held, &worker, &late}) {
        WalkToTheEnd(*person);
        // The person has reached the end of the line, yet the machine stays Idle and the arrival
        // is marked as held. Both are needed: Idle alone would also fit an arrival that was lost.
        EXPECT_EQ(StateOf(*person->controller), "Idle") << person->name;
        EXPECT_TRUE(person->navigation->MustSendEventOnResume()) << person->name;
    }

    Resume();
    for (const Person* person : {&held, &worker, &late})
        EXPECT_EQ(StateOf(*person->controller), "Arrived") << person->name << ": its held arrival";
    EXPECT_EQ(StateOf(*early.controller), "Arrived") << "no second, stale arrival";
    // This client never walked, so a resume that sent an arrival to everyone would show up here.
    EXPECT_EQ(StateOf(*idle.controller), "Idle") << "no arrival it never made";
    for (const Person* person : {&early, &held, &idle, &worker, &late})
        EXPECT_TRUE(GoingOn(*person)) << person->name;
}

TEST_F(HeldArrivalsTest, WithoutAGameplayStateANewPersonKeepsTheStateItWasMadeWith) {
    // No gameplay query is passed, so nothing is applied at the spawn. The result is a mixed
    // state, with the navigation inactive but the walk not paused, which neither Frozen nor
    // GoingOn accepts.
    clients::ClientsSpawnService plain(people);
    const auto client = plain.SpawnClient("VESKO_CLIENT");
    ASSERT_NE(client, nullptr);
    EXPECT_FALSE(client->GameplayNavigation()->IsGameplayActive());
    ASSERT_NE(client->View()->Walk(), nullptr);
    EXPECT_FALSE(client->View()->Walk()->IsPaused());
}

// The installers hand the spawn services the game root's gameplay flag, read at each spawn.
TEST_F(HeldArrivalsTest, TheInstalledSpawnServicesReadTheGameRootAtEachSpawn) {
    platform::DiContainer scene;
    const auto root = engine.world().CreateGameObject("Game")->AddComponent<root::GameSystem>();
    scene.Bind<root::GameSystem>().FromInstance(root);
    scene.Bind<modules::people::Primary::IPeopleSystem>().FromInstance(
        std::shared_ptr<modules::people::Primary::IPeopleSystem>(people));
    wiring::ClientsGameInstaller clientsInstaller;
    clientsInstaller.expensesPoolContainer = engine.world().CreateGameObject("Expenses");
    scene.Install(clientsInstaller);
    wiring::EmployeesGameInstaller employeesInstaller;
    scene.Install(employeesInstaller);
    // The container is finalized once both installers have added their bindings, and the services
    // are resolved after that.
    scene.Finalize();
    const auto clientSpawns = scene.TryResolve<rules::Secondary::IClientsSpawnService>();
    const auto employeeSpawns = scene.TryResolve<rules::Secondary::IEmployeesSpawnService>();
    ASSERT_TRUE(clientSpawns && employeeSpawns);

    // The same two services are used in all three passes. A flag read once and kept would fail the
    // second pass, and a pause that stuck would fail the third.
    for (const bool running : {true, false, true}) {
        SCOPED_TRACE(running ? "gameplay running" : "gameplay paused");
        root->IsGameplayRunning = running;
        const auto client = clientSpawns->SpawnClient("VESKO_CLIENT");
        const auto employee = employeeSpawns->SpawnEmployee("VESKO_EMPLOYEE");
        ASSERT_TRUE(client && employee);
        // No listener exists in this test, so the state checked is the one given by the spawn
        // itself.
        for (const Person& person : {Person{"client", client, client->GameplayNavigation()},
                                     Person{"employee", employee, employee->GameplayNavigation()}})
            EXPECT_TRUE(running ? GoingOn(person) : Frozen(person)) << person.name;
    }
}

}  // namespace
}  // namespace salon::game::events
