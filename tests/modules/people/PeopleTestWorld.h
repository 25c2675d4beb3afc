/*
 * A complete small people world is built here for the tests, with real engine, pathfinder, walk
 * system, container and view pool, and with test doubles where a test must count, record or force
 * a failure. PeopleTestWorld wires them in its constructor: components and actions first, then
 * graph, person template, pool and bindings, and the PeopleSystem at the end. SpawnPerson then
 * registers a person and gives it a view, and Frame moves everything on by one step. Time passes
 * only through Frame, so a result that needs time is not there before it has been called.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/fsm/Fsm.h"
#include "core/wiring/FsmWrapperComponents.h"
#include "modules/people/PeopleController.h"
#include "modules/people/PeopleDefaultView.h"
#include "modules/people/PeopleModelDefaultFactory.h"
#include "modules/people/PeopleSystem.h"
#include "modules/people/PeopleViewsPoolDefaultService.h"
#include "modules/people/Secondary/IPeopleNavigationEventsListener.h"
#include "modules/walk/UnitWalkSystem.h"
#include "modules/wiring/PeopleComponents.h"
#include "modules/wiring/PeopleModuleInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/actions/StockActions.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scenes/SceneManager.h"
#include "platform/wiring/AnimationComponents.h"
#include "platform/wiring/FsmComponents.h"
#include "platform/wiring/PathfindingComponents.h"

namespace modules::people::test {

// Counts the hooks of the base controller; `onTick` runs inside TickInternal.
class CountingController : public PeopleController {
  public:
    using PeopleController::PeopleController;
    int ticks = 0;
    int initializations = 0;
    // May stay empty. Tests set it to spawn or despawn people in the middle of a pass.
    std::function<void()> onTick;

  protected:
    void TickInternal(float) override {
        // Counted before the hook, so the tick is recorded whatever the hook does.
        ++ticks;
        if (onTick) onTick();
    }
    void InitializeInternal() override { ++initializations; }
};

class CountingControllerFactory : public Secondary::IPeopleControllerFactory {
  public:
    // Filled by the world's constructor once the container can resolve the sub-controller
    // factories. It has to be set before the first person is created, since each controller is
    // built from it.
    PeopleController::Services services;
    bool fail = false;
    std::shared_ptr<PeopleController> CreateController(std::unique_ptr<PeopleModel> model) override {
        // The model was handed over by the caller, so it is destroyed with this return.
        if (fail) return nullptr;
        return std::make_shared<CountingController>(std::move(model), services);
    }
};

class StaticModels : public Secondary::IPeopleStaticModelsService {
  public:
    std::map<std::string, std::shared_ptr<const PeopleStaticModel>> records;
    std::shared_ptr<const PeopleStaticModel> FindPeopleStaticModel(const std::string& id) override {
        // find leaves the map as it is, where operator[] would add an empty record for an unknown
        // id.
        const auto it = records.find(id);
        return it == records.end() ? nullptr : it->second;
    }
};

// Gives none for an unknown template instead of a model without a record.
class StrictModelFactory : public Secondary::IPeopleModelFactory {
  public:
    explicit StrictModelFactory(std::shared_ptr<StaticModels> models) : models_(std::move(models)) {}
    // Null here makes Spawn fail for an unknown template, which the tests of failed spawns count
    // on.
    std::unique_ptr<PeopleModel> CreateModel(int id, const std::string& templateId) override {
        auto record = models_->FindPeopleStaticModel(templateId);
        return record ? std::make_unique<PeopleModel>(id, record) : nullptr;
    }

  private:
    std::shared_ptr<StaticModels> models_;
};

// The real default pool, recording what passes through it.
class RecordingPool : public Secondary::IPeopleViewsPoolService {
  public:
    // Must be set before a view is spawned or given back, or the pool is disposed. A test can put
    // another pool here after the world is built, as the registry holds only this wrapper.
    std::shared_ptr<PeopleViewsPoolDefaultService> inner;
    std::vector<std::string> calls;
    // When true, Spawn gives no view, but the call is still recorded.
    bool empty = false;
    // Only recorded: the inner pool's Initialize is not called from here.
    void Initialize() override { calls.push_back("initialize"); }
    void Dispose() override {
        // The name is recorded before the call is passed on, so "calls" keeps the order in which
        // the pool was asked.
        calls.push_back("dispose");
        inner->Dispose();
    }
    platform::Ref<Secondary::IPeopleView> Spawn(const std::string& type) override {
        calls.push_back("spawn " + type);
        return empty ? nullptr : inner->Spawn(type);
    }
    void Despawn(const platform::Ref<Secondary::IPeopleView>& view) override {
        calls.push_back("despawn");
        inner->Despawn(view);
    }
};

class RecordingListener : public Secondary::IPeopleNavigationEventsListener {
  public:
    // One text per event, in order of arrival: "target <id>", "node", "look" or "error <message>".
    // The point given with a node is not kept.
    std::vector<std::string> events;
    std::function<void(PeopleController&)> onTarget;
    void OnTargetPointReached(PeopleController& person) override {
        // Recorded before the callback, which may despawn the person, so the event is kept and the
        // id is read first.
        events.push_back("target " + std::to_string(person.Id()));
        if (onTarget) onTarget(person);
    }
    void OnPathNodeReached(PeopleController&, platform::Vector3) override { events.push_back("node"); }
    void OnLookDirectionReached(PeopleController&) override { events.push_back("look"); }
    void OnNavigationError(const std::string& message) override { events.push_back("error " + message); }
    [[nodiscard]] int Count(const std::string& event) const {
        // Whole texts are compared, so "target 1" does not count "target 12", and an error is
        // counted only with its full message.
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
};

// The person machine of the tests: waits in "Idle"; GO walks to (10, 0, 10) and turns to face -x, LEAVE
// (or the bool "Leave" seen on a step) despawns the person. "Arrived" leaves for "Again" on a second
// "NAVIGATION_COMPLETED".
inline const char* kPersonMachine = R"({
  "variables": [ {"name": "PeopleId", "type": "int"}, {"name": "Leave", "type": "bool"},
                 {"name": "Note", "type": "string"} ],
  "states": [
    { "name": "Idle",
      "actions": [ {"type": "BoolTest", "params": {"boolVariable": {"var": "Leave"}, "isTrue": "LEAVE",
                                                   "everyFrame": true}} ],
      "transitions": { "GO": "Walk", "LEAVE": "Leaving" } },
    { "name": "Leaving", "actions": [ {"type": "PeopleDespawn", "params": {"peopleId": {"var": "PeopleId"}}} ] },
    { "name": "Walk",
      "actions": [ {"type": "PeopleMoveToPoint",
                    "params": {"peopleId": {"var": "PeopleId"}, "worldPoint": [10, 0, 10], "hasToLook": true,
                               "rotation": [0, -0.7071068, 0, 0.7071068]}} ],
      "transitions": { "NAVIGATION_COMPLETED": "Arrived" } },
    { "name": "Arrived", "transitions": { "NAVIGATION_COMPLETED": "Again" } },
    { "name": "Again" } ] })";

// An engine with an L-shaped walkable graph (0,0,0) - (10,0,0) - (10,0,10), the walk system, the default
// views pool over a person template (seeker, animator, manual machine, curved walking at 2 units/s) and
// the registry, driven frame by frame in the game's order.
struct PeopleTestWorld {
    // Has to stay the first member: the pathfinder below is built from it, and as members are
    // destroyed in reverse order the engine outlives the others.
    platform::Engine engine;
    std::shared_ptr<platform::fsm::MachineLibrary> machines =
        std::make_shared<platform::fsm::MachineLibrary>();
    std::shared_ptr<platform::pathfinding::Pathfinder> pathfinder =
        std::make_shared<platform::pathfinding::Pathfinder>(engine.world(), engine);
    std::shared_ptr<walk::UnitWalkSystem> walkSystem =
        std::make_shared<walk::UnitWalkSystem>(walk::UnitWalkSystem::Ports{.jobThreads = 1});
    platform::DiContainer container;
    std::shared_ptr<StaticModels> records = std::make_shared<StaticModels>();
    std::shared_ptr<CountingControllerFactory> controllers = std::make_shared<CountingControllerFactory>();
    std::shared_ptr<RecordingPool> pool = std::make_shared<RecordingPool>();
    std::shared_ptr<PeopleSystem> people;
    platform::Ref<PeopleDefaultView> personTemplate;

    explicit PeopleTestWorld(const char* machine = kPersonMachine) {
        auto& registry = engine.scenes().componentRegistry();
        platform::wiring::RegisterFsmComponents(registry, machines);
        core::wiring::RegisterFsmWrapperComponents(registry);
        platform::wiring::RegisterPathfindingComponents(registry);
        platform::wiring::RegisterAnimationComponents(registry);
        wiring::RegisterPeopleComponents(registry);
        // Actions are registered before the template is made, because reading the person machine
        // needs to find its action types by name.
        platform::fsm::actions::RegisterStockActions(machines->Actions());
        wiring::RegisterPeopleActions(machines->Actions());

        platform::pathfinding::NavGraph graph;
        graph.AddNode({0, 0, 0});
        graph.AddNode({10, 0, 0});
        graph.AddNode({10, 0, 10});
        // Edges name nodes by the order they were added. There is no edge from 0 to 2, so a walk
        // from the origin to (10, 0, 10) has to pass the corner at node 1.
        graph.AddEdge(0, 1);
        graph.AddEdge(1, 2);
        pathfinder->SetGraph(std::move(graph));
        walkSystem->Initialize(0);
        container.Bind<platform::pathfinding::Pathfinder>().FromInstance(pathfinder);

        personTemplate = MakeTemplate(machine);
        // The pool is built over the template, so the template must exist by now.
        pool->inner = std::make_shared<PeopleViewsPoolDefaultService>(personTemplate, engine.world(),
                                                                      container.handle(), false);
        // The game's ports next to the module's installer, as a game installs them.
        container.Bind<Secondary::IPeopleModelFactory>().FromInstance(
            std::shared_ptr<Secondary::IPeopleModelFactory>(std::make_shared<StrictModelFactory>(records)));
        // The pointer is converted to the interface type first, so that the instance matches the
        // type it is bound to. The test keeps its own pointer to the same factory and can set
        // "fail" later.
        container.Bind<Secondary::IPeopleControllerFactory>().FromInstance(
            std::shared_ptr<Secondary::IPeopleControllerFactory>(controllers));
        container.Bind<Secondary::IPeopleViewsPoolService>().FromInstance(
            std::shared_ptr<Secondary::IPeopleViewsPoolService>(pool));
        wiring::PeopleModuleInstaller().InstallBindings(container);
        // The factories can be resolved only after the installer has run. The controller factory
        // was bound above without services, and nothing has used it yet.
        controllers->services = {pool, walkSystem, container.Resolve<PeopleSubControllerFactories>()};
        // The container knows the system by its interface. The tests need the concrete class for
        // members such as Count and LastGeneratedId.
        people = std::dynamic_pointer_cast<PeopleSystem>(container.Resolve<Primary::IPeopleSystem>());
        AddRecord("client", "walker");
        people->Initialize();
    }

    // Builds the object the pool makes its views from. The machine text must be valid JSON, as
    // parse throws otherwise.
    platform::Ref<PeopleDefaultView> MakeTemplate(const char* machine) {
        auto object = engine.world().CreateGameObject("Person");
        // Deactivated before any component is added, so the template itself takes no part in the
        // world. Views that were handed out are active.
        object->SetActive(false);
        auto seeker = object->AddComponent<platform::pathfinding::Seeker>();
        auto animator = object->AddComponent<platform::animation::Animator>();
        // State names with their length in seconds. The frame counts in the animation tests depend
        // on these two values.
        animator->states = {{"Wave", 0.5f}, {"Sit", 1.0f}};
        auto definition = machines->Read(nlohmann::ordered_json::parse(machine), "PersonMachine");
        object->AddComponent<platform::fsm::MachineComponent>(machines, definition);
        auto fsm = object->AddComponent<core::fsm::Fsm>();
        // The machine moves on with its person's tick and not with the engine step, so an action
        // in it can despawn the person in the middle of a people pass.
        fsm->isManualUpdate = true;
        auto view = object->AddComponent<PeopleDefaultView>();
        view->movementSpeed = 2;
        view->rotationSpeed = 360;
        view->useCurves = true;
        view->fsm = fsm;
        view->seeker = seeker;
        view->animator = animator;
        return view;
    }

    void AddRecord(const std::string& id, const std::string& type) {
        auto record = std::make_shared<PeopleStaticModel>();
        record->id = id;
        record->type = type;
        // Using an id again replaces its record. Each record is shared with the models made from
        // it.
        records->records[id] = record;
    }

    // Registered and in the world.
    std::shared_ptr<CountingController> SpawnPerson(int id) {
        // The cast is unchecked and relies on CountingControllerFactory being the factory bound
        // above. A failed Spawn stays null through it.
        auto person = std::static_pointer_cast<CountingController>(people->Spawn(id, "client"));
        if (person) person->SpawnInWorld();
        return person;
    }

    static PeopleDefaultView* ViewOf(const PeopleController& person) {
        // Null when the person has no view or one of another class. The view belongs to the world,
        // so the pointer is only borrowed.
        return dynamic_cast<PeopleDefaultView*>(person.BaseView().Get());
    }
    static std::string StateOf(const PeopleController& person) {
        auto* view = ViewOf(person);
        auto machine = view ? view->GetComponent<platform::fsm::MachineComponent>() : nullptr;
        // An empty text stands for having no view or no machine, so it cannot be confused with a
        // state name of the person machine.
        return machine && machine->GetMachine() ? machine->GetMachine()->ActiveStateName() : "";
    }

    // One game frame: the engine (path results, tweens, animators), the walk cycle, then the people.
    void Frame(float dt) {
        engine.Step(dt);
        // Finishes the walk job begun in the frame before. Its events are handed out next, and
        // only then does a new job start, so what the walk did in one frame is heard in the
        // following one. People are ticked last and see those events already delivered.
        walkSystem->EndJob();
        walkSystem->ProcessEvents();
        walkSystem->StartJob(dt);
        people->Tick(dt);
    }
    void Frames(int count, float dt) {
        // Steps of the same length one after another: 200 frames of 0.05 give 10 seconds. Zero or
        // a negative count does nothing.
        for (int i = 0; i < count; ++i) Frame(dt);
    }
};

}  // namespace modules::people::test
