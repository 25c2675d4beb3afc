/*
 * Builds client and employee controllers on top of a test engine, with a fake in place of the
 * views pool. The rig's container starts empty: a test binds its services into it, then asks for
 * people, who are injected, initialised and placed in the world in that order. Placing a person
 * leads to the fake pool, which creates the scene object whose machine RootState later reads.
 */
#pragma once

// Clients placed in a world of plain person objects: each view object carries a root machine "Main" with
// the sub-machines "QueueSubFSM" and "CuttingSubFSM", whose one state "Idle" leaves for "TimedOut" on
// "WAIT_TIMEOUT" and for "Finished" on "WAIT_FINISHED".

#include <memory>
#include <string>
#include <vector>

#include "core/fsm/Fsm.h"
#include "modules/people/Secondary/IPeopleViewsPoolService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/FsmTestSupport.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeeModel.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/rules/people/VeskoPeopleView.h"

namespace clienttest {

using namespace salon::rules;

// inline lets several test sources include this header without defining the pointer twice.
inline const char* kClientMachine = R"({
  "variables": [ {"name": "PeopleId", "type": "int"}, {"name": "AssociatedZoneId", "type": "string"} ],
  "states": [ { "name": "Idle", "transitions": { "WAIT_TIMEOUT": "TimedOut", "WAIT_FINISHED": "Finished" } },
              { "name": "TimedOut" }, { "name": "Finished" } ] })";

struct PersonViews : modules::people::Secondary::IPeopleViewsPoolService {
    platform::Engine& engine;
    std::shared_ptr<platform::fsm::MachineLibrary> library;
    std::shared_ptr<const platform::fsm::MachineDefinition> machine;
    // When false, people get a bare object without a machine, and RootState then returns an empty
    // string.
    bool withMachines = true;
    int spawned = 0;
    int despawned = 0;

    PersonViews(platform::Engine& engine, platform::fsm::testing::FsmFixture& machines)
        : engine(engine), library(machines.library), machine(machines.Define(kClientMachine, "client")) {}

    // The parent is empty for the person itself and is the person for the two sub-machines. All
    // three run the same definition.
    platform::Ref<platform::GameObject> Machine(const std::string& name,
                                                const platform::Ref<platform::GameObject>& parent) {
        const auto object = engine.world().CreateGameObject(name, parent);
        object->AddComponent<platform::fsm::MachineComponent>(library, machine);
        object->AddComponent<core::fsm::Fsm>();
        return object;
    }

    void Initialize() override {}
    void Dispose() override {}
    platform::Ref<modules::people::Secondary::IPeopleView> Spawn(const std::string&) override {
        platform::Ref<platform::GameObject> person;
        if (withMachines) {
            person = Machine("Person" + std::to_string(++spawned), {});
            Machine("QueueSubFSM", person);
            Machine("CuttingSubFSM", person);
        } else {
            person = engine.world().CreateGameObject("Person" + std::to_string(++spawned));
        }
        return person->AddComponent<VeskoPeopleView>();
    }
    void Despawn(const platform::Ref<modules::people::Secondary::IPeopleView>& view) override {
        // Counts the return even when the cast below finds no VeskoPeopleView. The object is only
        // switched off, not destroyed or reused: Spawn makes a new one each time.
        ++despawned;
        if (auto* component = dynamic_cast<VeskoPeopleView*>(view.Get()))
            component->gameObject()->SetActive(false);
    }
};

// The active state of the person's root machine; empty without one.
inline std::string RootState(const ClientController& client) {
    // Each step may come up empty: there is no view while the client is out of the world, and no
    // Fsm when withMachines is false.
    const auto* view = client.View().Get();
    const auto* fsm = view ? view->gameObject()->GetComponent<core::fsm::Fsm>().Get() : nullptr;
    const auto* machine = fsm ? fsm->GetMachine() : nullptr;
    return machine ? machine->ActiveStateName() : std::string();
}

struct ClientsRig {
    platform::Engine engine;
    platform::fsm::testing::FsmFixture machines;
    // Built from engine and machines, so it must stay declared after both: members are initialised
    // in declaration order.
    std::shared_ptr<PersonViews> views = std::make_shared<PersonViews>(engine, machines);
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<VeskoPeopleStaticModel> record = [] {
        auto made = std::make_shared<VeskoPeopleStaticModel>();
        made->id = "VESKO_CLIENT";
        made->type = "Client";
        return made;
    }();
    // Shared by clients and employees so that their ids do not collide: a client followed by an
    // employee get 1 and 2.
    int nextId = 1;

    // Initialised, and placed in the world unless asked otherwise.
    std::shared_ptr<ClientController> Client(bool placed = true) {
        auto client = std::make_shared<ClientController>(std::make_unique<ClientModel>(nextId++, record),
                                                         ClientController::Services{views, nullptr, nullptr});
        // Injection comes before Initialize, so whatever the client needs from the container must
        // be bound by then.
        client->Inject(*container);
        client->Initialize();
        if (placed) client->SpawnInWorld();
        return client;
    }

    // An employee placed in the world.
    std::shared_ptr<EmployeeController> Employee() {
        auto employeeRecord = std::make_shared<VeskoPeopleStaticModel>();
        // Reads nextId before the model below increments it, so the employee with id 2 has the
        // record EMPLOYEE_2.
        employeeRecord->id = "EMPLOYEE_" + std::to_string(nextId);
        employeeRecord->type = "Employee";
        auto employee =
            std::make_shared<EmployeeController>(std::make_unique<EmployeeModel>(nextId++, employeeRecord),
                                                 EmployeeController::Services{views, nullptr, nullptr});
        employee->Inject(*container);
        employee->Initialize();
        employee->SpawnInWorld();
        return employee;
    }
};

}  // namespace clienttest
