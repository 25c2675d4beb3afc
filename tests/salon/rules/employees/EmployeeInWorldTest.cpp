// An employee spawned through the salon's people system: its controller, model and view kinds, its fixed
// visual and the events the employees system sends its machine.
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeePeopleView.h"
#include "salon/rules/employees/EmployeesSystem.h"
#include "salon/rules/people/SalonPeopleWorld.h"

namespace employeestest {
namespace {

using namespace peopletest;

// A small machine whose transitions are named after the two events the employees system sends.
// Swapped also listens for EMPLOYEE_REPLACED, so one employee can go through Working, Swapped and
// Leaving in turn. Leaving has no way out. An event sent under any other name would leave the
// state unchanged and fail the test.
inline const char* kEmployeeMachine = R"({
  "variables": [ {"name": "PeopleId", "type": "int"}, {"name": "AssociatedZoneId", "type": "string"} ],
  "states": [
    { "name": "Working", "transitions": { "EMPLOYEE_WORK_AREA_SWAP": "Swapped", "EMPLOYEE_REPLACED": "Leaving" } },
    { "name": "Swapped", "transitions": { "EMPLOYEE_REPLACED": "Leaving" } },
    { "name": "Leaving" } ] })";

// Spawns through the people system and places the person in the world.
struct WorldSpawn : Secondary::IEmployeesSpawnService {
    SalonPeopleWorld* world = nullptr;
    int nextId = 1;
    std::shared_ptr<EmployeeController> SpawnEmployee(const std::string& templateId) override {
        // The people system returns a general person, and the cast gives null if the factory did
        // not build an employee. Such a person is not placed in the world, and the caller receives
        // null.
        auto person =
            std::dynamic_pointer_cast<EmployeeController>(world->people->Spawn(nextId++, templateId));
        if (person) person->SpawnInWorld();
        return person;
    }
    void DespawnEmployee(EmployeeController& employee) override { world->people->Despawn(employee.Id()); }
    // One limit for every area: with 0, 1 or 2 working there is room, with 3 there is none.
    bool CanSpawnEmployee(eWorkAreaType, int working) const override { return working < 3; }
};

// Builds the salon world, its pools and people system, then the employees system on top. The world
// is declared first and so destroyed last, after the employees system that works in it.
struct EmployeesWorld {
    SalonPeopleWorld world;
    std::shared_ptr<WorldSpawn> spawn = std::make_shared<WorldSpawn>();
    std::shared_ptr<EmployeesSystem> system;

    EmployeesWorld() {
        // Each record needs a visual to match: its type and the suffix of its id make the name, so
        // EMPLOYEE_ANA of type Employee appears as "Employee_ana".
        world.records->Add("MAINCHARACTER_ZEDQUARLOW", "MainCharacter");
        world.records->Add("EMPLOYEE_ANA", "Employee");
        world.WriteVisual("MainCharacter", "zedquarlow");
        world.WriteVisual("Employee", "ana");
        VeskoPeopleViewsPoolSettings settings;
        // Pools are set up for these two kinds alone; the errors about the others are the ones the
        // test lets through.
        for (const auto type : {eVeskoPeopleType::MainCharacter, eVeskoPeopleType::Employee})
            settings.poolsSetup.push_back({type, Template(Visuals::Name(type) + "View"), 1});
        world.pools = std::make_shared<VeskoPeopleViewsPoolService>(world.poolsRoot, std::move(settings),
                                                                    world.container->handle());
        // The bindings have to be installed before the sub-controller factories are resolved from
        // the same container a few lines below.
        modules::wiring::PeopleModuleInstaller().InstallBindings(*world.container);
        auto controllers = std::make_shared<VeskoPeopleControllerFactory>(
            world.container->handle(),
            modules::people::PeopleController::Services{
                world.pools, world.walkSystem,
                world.container->Resolve<modules::people::PeopleSubControllerFactories>()});
        world.people = std::make_shared<modules::people::PeopleSystem>(
            std::make_shared<VeskoPeopleModelFactory>(world.records), controllers, world.pools);
        world.people->Initialize();
        world.pools->Initialize();
        // The pointer is set before the system receives the spawn port. The system is left
        // uninitialized, so no one spawns until the test asks for it.
        spawn->world = &world;
        // Just the spawn port is given. The system has to cope without listener, levels,
        // priorities or queue.
        EmployeesSystemPorts ports;
        ports.spawn = spawn;
        system = std::make_shared<EmployeesSystem>(std::move(ports));
    }
    // Disposing the system may send despawns through the port, so it happens while the world still
    // exists.
    ~EmployeesWorld() { system->Dispose(); }

    // Builds the object a pool copies its views from, carrying the path seeker, the machine, its
    // runner and the employee view. It belongs to the world's templates, and the returned
    // reference doesn't own it.
    platform::Ref<VeskoPeopleView> Template(const std::string& name) {
        auto object = world.engine.world().CreateGameObject(name, world.templates);
        object->SetLayer(5);
        object->AddComponent<platform::pathfinding::Seeker>();
        auto definition = world.machines->Read(Json::parse(kEmployeeMachine), "Employee");
        object->AddComponent<platform::fsm::MachineComponent>(world.machines, definition);
        object->AddComponent<core::fsm::Fsm>()->isManualUpdate = true;
        auto view = object->AddComponent<EmployeePeopleView>();
        view->walkModels = {{PeopleWalkType::Normal, 2, 360}};
        return platform::Ref<VeskoPeopleView>(view.Get());
    }
};

TEST(EmployeeInWorldTest, EmployeesSpawnAsEmployeesWithTheirOwnVisualAndHearTheSystemsEvents) {
    // Capturing starts before the world is built, so errors logged during its setup are checked at
    // the end as well.
    platform::LogCapture capture;
    EmployeesWorld salon;
    salon.system->Initialize();
    const auto main = salon.system->MainEmployee();
    ASSERT_NE(main, nullptr);
    const auto ana = salon.system->ActivateEmployee("EMPLOYEE_ANA", eWorkAreaType::ZezuvIder);
    ASSERT_NE(ana, nullptr);
    EXPECT_EQ(ana->EmployeeModel().EmployeeType, eEmployeeType::None) << "the record names no employee type";
    ASSERT_NE(ana->EmployeeView().Get(), nullptr);
    EXPECT_EQ(ana->View()->InstanceInScene()->name(), "Employee_ana");
    EXPECT_EQ(main->View()->InstanceInScene()->name(), "MainCharacter_zedquarlow");
    EXPECT_EQ(ana->State(), "Selector") << "no sub-machine runs";
    EXPECT_NE(ana->Bonus(), nullptr);
    EXPECT_NE(ana->GameplayNavigation(), nullptr);

    // The event is sent at once, but the state is read after a frame has let the machine move.
    salon.system->ChangeWorkingAreaToWorkingEmployee(*ana, eWorkAreaType::CoffeeShop);
    salon.world.Frame(0.016f);
    EXPECT_EQ(SalonPeopleWorld::StateOf(*ana), "Swapped");
    // Deactivating marks the employee as leaving and sends EMPLOYEE_REPLACED; the person stays in
    // the world until the despawn below.
    salon.system->DeactivateEmployee(*ana);
    salon.world.Frame(0.016f);
    EXPECT_EQ(SalonPeopleWorld::StateOf(*ana), "Leaving");
    EXPECT_TRUE(ana->EmployeeModel().ExitingShop);

    // The despawn takes effect on the tick. The test's own pointer keeps the controller alive, so
    // its id and view can still be queried afterwards.
    salon.system->DespawnEmployee(ana);
    salon.system->Tick(0.016f);
    EXPECT_EQ(salon.world.people->Find(ana->Id()), nullptr);
    EXPECT_EQ(ana->View().Get(), nullptr) << "out of the world";
    // Only the pools of the kinds this world does not set up complain.
    for (const auto& entry : capture.Entries()) {
        if (entry.type != platform::LogType::Error) continue;
        EXPECT_EQ(entry.message.rfind("No setup provided for pool", 0), 0u) << entry.message;
    }
}

}  // namespace
}  // namespace employeestest
