// Calling employees to the reception desk: real salon employees, spawned with a person machine whose
// running sub-machine "IdleSubFSM" makes them read as "Idle".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../people/SalonPeopleWorld.h"
#include "ReceptionScene.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/people/PeopleSlotSubController.h"

namespace salontest {
namespace {

using peopletest::SalonPeopleWorld;

// EMPLOYEE_RECEPTION is the one event this machine reacts to, and it leads from "Waiting" to
// "ToDesk". The active state therefore shows whether an employee was called.
inline const char* kIdleMachine = R"({
  "variables": [ {"name": "PeopleId", "type": "int"}, {"name": "AssociatedZoneId", "type": "string"} ],
  "states": [ { "name": "Waiting", "transitions": { "EMPLOYEE_RECEPTION": "ToDesk" } }, { "name": "ToDesk" } ] })";

// Joins a world of real employees and a reception scene on one engine. `world` must stay declared
// before `scene`, because members are built in that order and `scene` takes the address of the
// world's engine.
struct DeskScene {
    SalonPeopleWorld world;
    ReceptionScene scene{1, &world.engine};

    DeskScene() {
        // Each name is used twice: in lower case for the visual and in capitals for the record, so
        // "ana" gives "EMPLOYEE_ANA". The letter arithmetic holds for a to z only.
        for (const char* name : {"ana", "bob", "cid"}) {
            std::string id = "EMPLOYEE_";
            for (const char* c = name; *c; ++c) id += static_cast<char>(*c - 'a' + 'A');
            world.records->Add(id, "Employee");
            world.WriteVisual("Employee", name);
        }
        world.records->Add("VESKO_CLIENT", "Client");
        auto view = world.MakeViewTemplate("EmployeeView");
        // The sub-machine is hung under the template before the pool is made from it, so the
        // pooled views that employees get carry an "IdleSubFSM" child.
        auto idle = world.engine.world().CreateGameObject("IdleSubFSM", view->gameObject());
        idle->AddComponent<platform::fsm::MachineComponent>(
            world.machines, world.machines->Read(peopletest::Json::parse(kIdleMachine), "Idle"));
        idle->AddComponent<core::fsm::Fsm>()->isManualUpdate = true;
        VeskoPeopleViewsPoolSettings settings;
        settings.poolsSetup.push_back({eVeskoPeopleType::Employee, view, 3});
        world.pools = std::make_shared<VeskoPeopleViewsPoolService>(world.poolsRoot, std::move(settings),
                                                                    world.container->handle());
        // The bindings must be installed before the container is asked for
        // PeopleSubControllerFactories below, and the pools must exist before the controller
        // factory and the people system receive them.
        modules::wiring::PeopleModuleInstaller().InstallBindings(*world.container);
        auto controllers = std::make_shared<VeskoPeopleControllerFactory>(
            world.container->handle(),
            modules::people::PeopleController::Services{
                world.pools, world.walkSystem,
                world.container->Resolve<modules::people::PeopleSubControllerFactories>()});
        world.people = std::make_shared<modules::people::PeopleSystem>(
            std::make_shared<VeskoPeopleModelFactory>(world.records), controllers, world.pools);
        world.people->Initialize();
    }

    // Working at the salon's reception area, in this order, with these priorities.
    std::vector<std::shared_ptr<EmployeeController>> Staff(const std::vector<std::uint32_t>& priorities) {
        // Three ids are available, so `priorities` may hold at most three entries. The entry at
        // index i becomes the person with id i + 1.
        const char* ids[] = {"EMPLOYEE_ANA", "EMPLOYEE_BOB", "EMPLOYEE_CID"};
        std::vector<std::shared_ptr<EmployeeController>> staff;
        for (std::size_t i = 0; i < priorities.size(); ++i) {
            auto employee =
                std::dynamic_pointer_cast<EmployeeController>(world.Spawn(static_cast<int>(i + 1), ids[i]));
            employee->EmployeeModel().Priority = priorities[i];
            // Enabling the child sub-machine is what makes State() read "Idle"; without it the
            // employee would be passed over.
            for (const auto& child : employee->View()->gameObject()->children()) {
                if (child->name() == "IdleSubFSM") child->GetComponent<core::fsm::Fsm>()->Enable();
            }
            staff.push_back(employee);
        }
        // The list is handed over in spawn order, which matters because equal priorities are
        // settled by position.
        scene.employees->byArea[eWorkAreaType::ZezuvIder] = {staff.begin(), staff.end()};
        return staff;
    }
    // A client of the salon, not placed in the world.
    std::shared_ptr<ClientController> Client() {
        // Id 90 keeps clear of the staff, who use 1 to 3.
        auto client = std::dynamic_pointer_cast<ClientController>(world.Spawn(90, "VESKO_CLIENT", false));
        clients.push_back(client);
        return client;
    }
    std::vector<std::shared_ptr<ClientController>> clients;

    // Stops the sub-machine, after which the employee no longer counts as idle.
    static void LeaveIdle(const EmployeeController& employee) {
        for (const auto& child : employee.View()->gameObject()->children()) {
            if (child->name() == "IdleSubFSM") child->GetComponent<core::fsm::Fsm>()->Disable();
        }
    }
    // Reads the active state of the employee's idle sub-machine, or "?" when the view has no such
    // child.
    static std::string SubState(const EmployeeController& employee) {
        for (const auto& child : employee.View()->gameObject()->children()) {
            if (child->name() == "IdleSubFSM")
                return child->GetComponent<platform::fsm::MachineComponent>()
                    ->GetMachine()
                    ->ActiveStateName();
        }
        return "?";
    }
};

// The three lists and `called` are indexes into `priorities`, and so into the vector that Staff()
// returns.
struct PriorityCase {
    const char* name;
    std::vector<std::uint32_t> priorities;
    std::vector<int> notIdle;  // indexes
    std::vector<int> exiting;  // indexes
    std::vector<int> serving;  // indexes: idle, but with a current client
    int called;                // index, -1 for nobody
};

TEST(ReceptionPriorityTest, TheIdleEmployeeWithTheLowestPriorityIsCalled) {
    // In the second row the third employee would win with priority 1, but is not idle; the other
    // two tie at 2 and index 0 is called. In the row for the unsigned range, 4294967294 is one
    // below the largest 32-bit value and still has to win over it.
    const std::vector<PriorityCase> cases = {
        {"priority 0 before 3", {3, 0}, {}, {}, {}, 1},
        {"equal priorities: the earlier in the list", {2, 2, 1}, {2}, {}, {}, 0},
        {"not idle is skipped", {0, 5}, {0}, {}, {}, 1},
        {"leaving the shop is skipped", {0, 5}, {}, {0}, {}, 1},
        {"idle with a current client is skipped", {0, 5}, {}, {}, {0}, 1},
        {"the whole unsigned range", {4294967295u, 4294967294u}, {}, {}, {}, 1},
        {"nobody can go", {1, 2}, {0, 1}, {}, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeskScene desk;
        const auto staff = desk.Staff(c.priorities);
        // Checks the starting point: were the staff not idle from the beginning, the rows about
        // skipping would show nothing.
        ASSERT_EQ(staff[0]->State(), "Idle");
        for (const int i : c.notIdle) DeskScene::LeaveIdle(*staff[static_cast<std::size_t>(i)]);
        for (const int i : c.exiting) staff[static_cast<std::size_t>(i)]->EmployeeModel().ExitingShop = true;
        // Assigning a client leaves the sub-machine running, so this employee still reads as
        // "Idle" and must be ruled out by the client alone.
        for (const int i : c.serving)
            staff[static_cast<std::size_t>(i)]->ClientsAttended()->AssignClient(desk.Client());
        const auto chosen = desk.scene.reception->Priority()->GetNextEmployeeInPriority();
        EXPECT_EQ(chosen, c.called < 0 ? nullptr : staff[static_cast<std::size_t>(c.called)]);
    }
}

TEST(ReceptionPriorityTest, OneEmployeePerSecondTakesTheDeskWhileTheClientQueueIsOpen) {
    DeskScene desk;
    const auto staff = desk.Staff({1, 0});
    auto& reception = *desk.scene.reception;
    // The employee with priority 0 starts with a lock on the waiting area's only seat, so the call
    // has to swap one slot for another.
    const auto held = desk.scene.waitingArea->Slots()->FindSlot(0);
    staff[1]->Slot()->LockSlot(held);

    desk.scene.Second();
    EXPECT_TRUE(reception.Slots()->FindSlot(0)->IsFree()) << "closed: nobody is called";

    reception.OpenQueue();
    desk.scene.Second();
    // Slots 0 and 2 are the two receptionist places. The employee with priority 0 gets the first,
    // though second in the list.
    EXPECT_EQ(reception.Slots()->FindSlot(0)->PersonId(), staff[1]->Id());
    EXPECT_EQ(staff[1]->Slot()->CurrentLockedSlot(), reception.Slots()->FindSlot(0));
    EXPECT_TRUE(held->IsFree()) << "the slot held before is let go";
    EXPECT_EQ(DeskScene::SubState(*staff[1]), "ToDesk");
    EXPECT_TRUE(reception.Slots()->FindSlot(2)->IsFree()) << "one call per second";

    // "ToDesk" belongs to the same running sub-machine, so the called employee would still read as
    // idle and, with priority 0, be chosen again. Stopping it leaves the other one as the next
    // choice.
    DeskScene::LeaveIdle(*staff[1]);  // on the way to the desk
    desk.scene.Second();
    EXPECT_EQ(reception.Slots()->FindSlot(2)->PersonId(), staff[0]->Id());

    // The place and the employee's own hold on a slot are both released, so a free place and an
    // idle employee are at hand again. Only the closed queue can then explain why nobody is
    // called.
    reception.Slots()->FindSlot(2)->Free();
    staff[0]->Slot()->FreeCurrentSlot();
    reception.CloseQueue();
    desk.scene.Second();
    EXPECT_TRUE(reception.Slots()->FindSlot(2)->IsFree()) << "closing stops desk calls at once";
}

}  // namespace
}  // namespace salontest
