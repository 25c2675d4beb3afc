/*
 * Lets a test write person machines as text, run them on real controllers and read back what
 * happened. A test first gives the root machine and any sub-machine templates, then creates
 * people; each person placed in the world asks the view source for an object that carries the root
 * machine, the wrapper and the view. Recorder actions inside those machines append to one shared
 * trace, in the order their states are entered. Static helpers then read the state of a person's
 * root machine or find a loaded sub-machine's wrapper.
 */
#pragma once

// Salon people whose views carry a person machine wrapper (ClientFSM, EmployeeFSM or PropPeopleFSM) over a
// root machine given as text, with behaviour sub-machine templates written under "people/fsm/<Name>"
// (objects named "<Name>SubFSM"). The library knows the game's person machines and actions, the stock
// actions, "Probe" and the recorders below.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/fsm/SubFSMLoader.h"
#include "core/kernel/SceneFixture.h"
#include "core/wiring/FsmWrapperComponents.h"
#include "modules/people/Secondary/IPeopleViewsPoolService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/FsmTestSupport.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneManager.h"
#include "platform/wiring/FsmComponents.h"
#include "salon/game/people/actions/PeopleGameActions.h"
#include "salon/game/people/fsm/FlowClientControllerAction.h"
#include "salon/game/people/fsm/FlowEmployeeControllerAction.h"
#include "salon/game/people/fsm/FlowPropPeopleControllerAction.h"
#include "salon/game/people/fsm/PersonMachines.h"
#include "salon/game/wiring/PeopleFsmComponents.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeeModel.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/stories/PropPeopleController.h"
#include "salon/rules/wiring/RulesComponents.h"

namespace personfsmtest {

using namespace salon::rules;
using namespace salon::game::people::fsm;
using Json = nlohmann::ordered_json;
using Trace = platform::fsm::testing::Trace;

// Records "<tag>:<person id>" on entering its state, or "<tag>:none"; one per family of action bases.
template <class Base, auto Get>
class Recorder : public Base {
  public:
    // Keeps a reference, so the trace has to outlive every machine that holds a recorder.
    Recorder(Trace& trace) : trace_(trace) {}
    platform::fsm::StringParam tag;
    // Exposes the tag under the name "tag", which is how the machine text sets it.
    void Describe(platform::fsm::ParamVisitor& v) override { v("tag", tag); }
    void OnEnter() override {
        // Get is a pointer to a member of Base, chosen by the alias, so one class serves the four
        // action families. The cast makes the call go through the const base.
        const auto person = (static_cast<const Base&>(*this).*Get)();
        // With tag "enter" and person 3 this adds "enter:3"; when the action finds no person it
        // adds "enter:none" instead of failing.
        trace_.push_back(tag.Value() + ":" + (person ? std::to_string(person->Id()) : std::string("none")));
        // Called after the entry is written, so anything that finishing sets off is recorded later
        // in the trace.
        this->Finish();
    }

  private:
    Trace& trace_;
};
using RecordPerson = Recorder<FlowPeopleControllerAction, &FlowPeopleControllerAction::PeopleController>;
using RecordClient = Recorder<FlowClientControllerAction, &FlowClientControllerAction::ClientController>;
using RecordEmployee =
    Recorder<FlowEmployeeControllerAction, &FlowEmployeeControllerAction::EmployeeController>;
using RecordProp =
    Recorder<FlowPropPeopleControllerAction, &FlowPropPeopleControllerAction::PropPeopleController>;

// Views made on demand: "Person<n>" with the root machine, the wrapper W and a salon view.
template <class W>
struct MachineViews : modules::people::Secondary::IPeopleViewsPoolService {
    // A plain reference: nothing may be spawned through this object once the engine is gone.
    platform::Engine& engine;
    std::shared_ptr<platform::fsm::MachineLibrary> library;
    std::shared_ptr<platform::DiContainer> container;
    // Read at each Spawn and shared by the people made from it. Replacing it affects later people
    // only; those already spawned keep the definition they were given.
    std::shared_ptr<const platform::fsm::MachineDefinition> root;
    // Counts views, not people, so "Person1" need not be the person with id 1: someone created but
    // not placed uses up an id without a view.
    int spawned = 0;

    MachineViews(platform::Engine& engine_, std::shared_ptr<platform::fsm::MachineLibrary> library_,
                 std::shared_ptr<platform::DiContainer> container_)
        : engine(engine_), library(std::move(library_)), container(std::move(container_)) {}

    void Initialize() override {}
    void Dispose() override {}
    // Ignores the requested type, so clients, employees and props all get the same kind of object.
    // The machine is added before the wrapper that stands over it, and the view last, once the
    // wrapper has been set up.
    platform::Ref<modules::people::Secondary::IPeopleView> Spawn(const std::string&) override {
        const auto object = engine.world().CreateGameObject("Person" + std::to_string(++spawned));
        object->AddComponent<platform::fsm::MachineComponent>(library, root);
        const auto wrapper = object->AddComponent<W>();
        // Must match the folder that Sub writes to. It is set before injection so that the wrapper
        // is already configured when its dependencies arrive.
        wrapper->folderPath = "people/fsm";
        container->Inject(platform::Ref<platform::Component>(wrapper));
        return object->AddComponent<VeskoPeopleView>();
    }
    // Switches the object off and keeps it, so a test can still inspect it; a later Spawn makes a
    // new object instead of reusing this one. A null view, or one of another class, is ignored.
    void Despawn(const platform::Ref<modules::people::Secondary::IPeopleView>& view) override {
        if (auto* component = dynamic_cast<VeskoPeopleView*>(view.Get()))
            component->gameObject()->SetActive(false);
    }
};

// W picks the wrapper that is put on each view and looked for by the static helpers. Use one rig
// per test and call Root before placing anybody, because the root definition is null until then.
// The member order is part of the design: the view source is built from the library, the engine
// and the container, so it is declared after them.
template <class W = ClientFSM>
struct PersonMachineRig {
    core::kernel::testing::SceneFixture files;
    platform::fsm::testing::FsmFixture machines;  // outlives the engine: its probes record until the end
    platform::Engine engine;
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<MachineViews<W>> views =
        std::make_shared<MachineViews<W>>(engine, machines.library, container);
    int nextId = 1;

    PersonMachineRig() {
        auto& registry = engine.scenes().componentRegistry();
        platform::wiring::RegisterFsmComponents(registry, machines.library);
        core::wiring::RegisterFsmWrapperComponents(registry);
        RegisterRulesComponents(registry);
        auto& actions = machines.library->Actions();
        salon::game::wiring::RegisterPeopleFsmComponents(registry, actions);
        salon::game::RegisterPeopleGameActions(actions);
        // The factories capture this rig, so it must stay at one address while its library is in
        // use. Each call makes a new recorder, but they all write to the same trace.
        actions.Register("RecordPerson", [this] { return std::make_shared<RecordPerson>(machines.trace); });
        actions.Register("RecordClient", [this] { return std::make_shared<RecordClient>(machines.trace); });
        actions.Register("RecordEmployee",
                         [this] { return std::make_shared<RecordEmployee>(machines.trace); });
        actions.Register("RecordProp", [this] { return std::make_shared<RecordProp>(machines.trace); });
        // Has to be in the container before a wrapper is injected from it, which happens when a
        // person is spawned.
        core::fsm::SubFSMLoader::BindFactory(*container);
    }

    // Parses the text at once and stores the result for later spawns.
    void Root(const std::string& machine) { views->root = machines.Define(machine, "Main"); }

    // A sub-machine template "people/fsm/<name>" whose object is "<name>SubFSM" with a wrapper of type
    // `wrapper` standing for `state`.
    void Sub(const std::string& name, const std::string& machine,
             const std::string& wrapper = W::kTypeName.data(), const std::string& state = "") {
        Json fields = Json::object();
        // Sub("Wait", text) writes "people/fsm/Wait.json" with an object "WaitSubFSM" standing for
        // state "Wait". Passing a state lets the template's name differ from the state it serves.
        fields["_state"] = state.empty() ? name : state;
        files.Write("people/fsm/" + name + ".json",
                    Json{{"name", name + "SubFSM"},
                         {"components", Json::array({Json{{"type", "MachineComponent"},
                                                          {"fields", {{"machine", Json::parse(machine)}}}},
                                                     Json{{"type", wrapper}, {"fields", fields}}})}});
    }

    // Builds a new record on each call, so changing one person's record leaves the others alone.
    // Type "Client" gives the id "RECORD_Client".
    std::shared_ptr<VeskoPeopleStaticModel> Record(const std::string& type) {
        auto record = std::make_shared<VeskoPeopleStaticModel>();
        record->id = "RECORD_" + type;
        record->type = type;
        return record;
    }

    template <class C>
    std::shared_ptr<C> Place(std::shared_ptr<C> person, bool placed) {
        // The order is fixed: dependencies first, then initialisation, then the world. With placed
        // set to false the person stops after Initialize, so a test can set things up and call
        // SpawnInWorld itself.
        person->Inject(*container);
        person->Initialize();
        if (placed) person->SpawnInWorld();
        return person;
    }
    // Ids start at 1 and are shared by the three kinds, so a client followed by an employee get 1
    // and 2, and a traced id names one person in the rig.
    std::shared_ptr<ClientController> Client(bool placed = true) {
        return Place(
            std::make_shared<ClientController>(std::make_unique<ClientModel>(nextId++, Record("Client")),
                                               ClientController::Services{views, nullptr, nullptr}),
            placed);
    }
    std::shared_ptr<EmployeeController> Employee(bool placed = true) {
        return Place(std::make_shared<EmployeeController>(
                         std::make_unique<EmployeeModel>(nextId++, Record("Employee")),
                         EmployeeController::Services{views, nullptr, nullptr}),
                     placed);
    }
    std::shared_ptr<PropPeopleController> Prop(bool placed = true) {
        return Place(std::make_shared<PropPeopleController>(
                         std::make_unique<VeskoPeopleModel>(nextId++, Record("PropPeople")),
                         PropPeopleController::Services{views, nullptr, nullptr}),
                     placed);
    }

    // The person's root wrapper.
    static W* RootOf(const VeskoPeopleController& person) {
        auto* view = person.View().Get();
        return view ? view->gameObject()->template GetComponent<W>().Get() : nullptr;
    }
    // Returns an empty string when the view, the wrapper or its machine is absent, so a test can
    // compare the state without checking each step first.
    static std::string RootState(const VeskoPeopleController& person) {
        const auto* root = RootOf(person);
        return root && root->GetMachine() ? root->GetMachine()->ActiveStateName() : std::string();
    }
    // The sub-machine object "<name>SubFSM" under the person's view.
    static W* SubOf(const VeskoPeopleController& person, const std::string& name) {
        // Gives null when there is no view, no such child, or a child whose wrapper is not a W. A
        // template written with a different wrapper type is therefore not found here even when it
        // is loaded.
        auto* view = person.View().Get();
        const auto object = view ? view->gameObject()->FindChild(name + "SubFSM") : nullptr;
        return object ? object->template GetComponent<W>().Get() : nullptr;
    }
};

}  // namespace personfsmtest
