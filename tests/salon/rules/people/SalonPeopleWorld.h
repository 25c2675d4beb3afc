/*
 * Sets up everything a test needs to spawn a salon person and step time by hand. The constructor
 * registers component types, builds the walk graph, binds the fakes in the container and writes
 * the visual and style files. Build then makes view templates, pools and the people registry, and
 * has to run before Spawn. Spawn asks the registry for a controller and can place it in the world,
 * after which Frame advances engine, walking and people in a fixed order. Tests steer the result
 * through the shared fakes, since the container holds the same instances the world exposes.
 */
#pragma once

// An engine with a walkable line, the salon's people pools, factories and registry over test records, the
// person templates written to a temporary assets root, and fakes of the ports a salon person uses.

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/assets/BlueprintCollectionLoader.h"
#include "core/fsm/Fsm.h"
#include "core/kernel/SceneFixture.h"
#include "core/wiring/FsmWrapperComponents.h"
#include "modules/people/PeopleSystem.h"
#include "modules/walk/UnitWalkSystem.h"
#include "modules/wiring/PeopleModuleInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/actions/StockActions.h"
#include "platform/objects/GameObject.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scenes/SceneManager.h"
#include "platform/wiring/AnimationComponents.h"
#include "platform/wiring/FsmComponents.h"
#include "platform/wiring/PathfindingComponents.h"
#include "platform/wiring/PhysicsComponents.h"
#include "platform/wiring/RenderingComponents.h"
#include "salon/rules/people/Secondary/IPeopleVisualBlueprintsService.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/people/VeskoPeopleViewsPoolService.h"
#include "salon/rules/styles/Secondary/IStylesVisualBlueprintsService.h"
#include "salon/rules/styles/StyleInteriorMaterialChanger.h"
#include "salon/rules/utilities/StringExtensions.h"
#include "salon/rules/wiring/RulesComponents.h"
#include "salon/rules/wiring/VeskoPeopleControllerFactory.h"
#include "salon/rules/wiring/VeskoPeopleModelFactory.h"
#include "salon/rules/zones/Primary/IBonusService.h"
#include "salon/rules/zones/ZoneTimersSettings.h"

namespace peopletest {

using namespace salon::rules;
using Json = nlohmann::ordered_json;

// Stands in for the static model service with a plain map. An unknown id yields null, which the
// model factory turns into no person at all, so Spawn with such an id returns null.
struct Records : modules::people::Secondary::IPeopleStaticModelsService {
    std::map<std::string, std::shared_ptr<const modules::people::PeopleStaticModel>> byId;
    std::shared_ptr<const modules::people::PeopleStaticModel> FindPeopleStaticModel(
        const std::string& id) override {
        const auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second;
    }
    // The returned pointer is mutable while the map keeps the same object as const, so a test can
    // still adjust a record after adding it. Adding an id twice replaces the map entry, and
    // holders of the earlier record keep the old one.
    std::shared_ptr<VeskoPeopleStaticModel> Add(const std::string& id, const std::string& type) {
        auto record = std::make_shared<VeskoPeopleStaticModel>();
        record->id = id;
        record->type = type;
        byId[id] = record;
        return record;
    }
};

// Families "People/<Type>/<Type>_NN"; the next draw is settable.
struct Visuals : Secondary::IPeopleVisualBlueprintsService {
    // The default of 7 fits the "Client_07" file that the world's constructor writes. A test that
    // sets another number must write the matching file first, or the visual won't be found.
    int next = 7;
    // Records the type of each draw in call order, so a test can check both how many draws were
    // made and for which type.
    std::vector<eVeskoPeopleType> draws;
    // Filled in by the SalonPeopleWorld constructor. Loaders receive its value at the moment they
    // are created, so it must be set before the first CreateBlueprintLoader call.
    platform::ContainerHandle injector;
    std::shared_ptr<core::assets::BlueprintCollectionLoader> CreateBlueprintLoader(
        eVeskoPeopleType type, platform::Ref<platform::GameObject> container) override {
        // For Client this gives the folder "People/Client" and the prefix "Client", the same
        // layout WriteVisual uses. If either side changes its naming, visuals stop loading.
        return std::make_shared<core::assets::BlueprintCollectionLoader>("People/" + Name(type), Name(type),
                                                                         std::move(container), injector);
    }
    // A fixed answer that does not limit the draw: next may be 7 or 12 although the count is 1.
    int CalculateBlueprintsCount(eVeskoPeopleType) const override { return 1; }
    int SelectRandomBlueprintSuffix(eVeskoPeopleType type) override {
        draws.push_back(type);
        return next;
    }
    std::string GetPeopleVisualBlueprintPrefix(eVeskoPeopleType type) const override { return Name(type); }
    // Searches the enum's JSON names, so folders, prefixes and template names here all use the
    // spelling that records use for their type. A value without a name entry gives an empty
    // string.
    static std::string Name(eVeskoPeopleType type) {
        for (const auto& [member, name] : JsonEnumNames(eVeskoPeopleType{}))
            if (member == type) return std::string(name);
        return {};
    }
};

// Families "Styles/<Type>/<Type>_NN<suffix>"; colour materials "<colour>_in" / "<colour>_out".
struct StyleVisuals : Secondary::IStylesVisualBlueprintsService {
    platform::ContainerHandle injector;
    // The flag in the key is true for the interior material and false for the exterior one.
    // Lookups hand out the stored pointer, so repeated requests for one colour and side give the
    // same material object.
    std::map<std::pair<eStyleColorType, bool>, std::shared_ptr<platform::rendering::Material>> materials;
    StyleVisuals() {
        // Each named colour gets two materials: a colour named "X" becomes "X_in" under {color,
        // true} and "X_out" under {color, false}.
        for (const auto& [color, name] : JsonEnumNames(eStyleColorType{})) {
            materials[{color, true}] =
                std::make_shared<platform::rendering::Material>(std::string(name) + "_in");
            materials[{color, false}] =
                std::make_shared<platform::rendering::Material>(std::string(name) + "_out");
        }
    }
    std::shared_ptr<core::assets::BlueprintCollectionLoader> CreateBlueprintLoader(
        eStyleType type, platform::Ref<platform::GameObject> container) override {
        // Every style type other than Hair is treated as a beard, so a further type would need its
        // own branch and its own folder of files.
        const std::string name = type == eStyleType::Hair ? "Hair" : "Beard";
        return std::make_shared<core::assets::BlueprintCollectionLoader>("Styles/" + name, name,
                                                                         std::move(container), injector);
    }
    std::shared_ptr<platform::rendering::Material> GetStyleColorMaterial(eStyleColorType color,
                                                                         bool isInterior) const override {
        // A colour that has no JSON name was not entered by the constructor and gives null.
        const auto it = materials.find({color, isInterior});
        return it == materials.end() ? nullptr : it->second;
    }
};

// The waiting-area bonus per work area; nothing else.
struct Bonuses : IBonusService {
    // Can be filled after Build, because the container holds this same object. An entry of 0.5 for
    // CoffeeShop stretches a waiting time by half, as the waiting-room test shows.
    std::map<eWorkAreaType, float> waitingArea;
    float GetStyleBonus(const StyleController&, const UpgradeableZoneController*, const EmployeeController*,
                        eUpgradeResourceType) const override {
        return 0;
    }
    float GetWaitingAreaTimeBonus(eWorkAreaType area) const override {
        // Uses find rather than operator[], since the method is const and an area without an entry
        // must count as no bonus.
        const auto it = waitingArea.find(area);
        return it == waitingArea.end() ? 0.0f : it->second;
    }
    float GetSellingStandBonus(eUpgradeSubSystemType, eUpgradeResourceType) const override { return 0; }
    float GetShampooBonus(const UpgradeableZoneController*, const EmployeeController*, eUpgradeSubSystemType,
                          eUpgradeResourceType) const override {
        return 0;
    }
    float GetClientGenerationBonus(eUpgradeSubSystemType) const override { return 0; }
    float GetBoostingBonus(eUpgradeResourceType) const override { return 0; }
    float GetMinigameBonus() const override { return 0; }
    float GetMarketingBonus(eUpgradeResourceType) const override { return 0; }
    float GetTavernTickBonus(eUpgradeSubSystemType) const override { return 0; }
    float GetTavernTimeBonus(const ClientController*) const override { return 0; }
    float GetTavernMoneyBonus(const UpgradeableZoneController*, const ClientController*) const override {
        return 0;
    }
};

// A person machine that moves to a state named after each event it hears; "Arrived" moves on to
// "ArrivedAgain" on a second arrival.
inline const char* kSalonPersonMachine = R"({
  "variables": [ {"name": "PeopleId", "type": "int"}, {"name": "AssociatedZoneId", "type": "string"} ],
  "states": [
    { "name": "Idle",
      "transitions": { "QUEUE_POSITION": "Queued", "QUEUE_FINISH": "Finished", "QUEUE_CLOSE": "Closed",
                       "QUEUE_TIMEOUT": "TimedOut", "GAMEPLAY_NAVIGATION_COMPLETED": "Arrived",
                       "SCHEDULE_STARTS": "ScheduleStarted" } },
    { "name": "Queued", "transitions": { "QUEUE_POSITION": "Idle", "QUEUE_FINISH": "Finished" } },
    { "name": "Finished" }, { "name": "Closed" }, { "name": "TimedOut" }, { "name": "ScheduleStarted" },
    { "name": "Arrived", "transitions": { "GAMEPLAY_NAVIGATION_COMPLETED": "ArrivedAgain" } },
    { "name": "ArrivedAgain" } ] })";

// Declaration order matters here: members are initialised from top to bottom, and pathfinder,
// physics, templates and poolsRoot all use the engine. Destruction runs the other way, so the
// registry's and pools' pointers are released before the engine, and the temporary files go last.
struct SalonPeopleWorld {
    core::kernel::testing::SceneFixture files;
    platform::Engine engine;
    std::shared_ptr<platform::fsm::MachineLibrary> machines =
        std::make_shared<platform::fsm::MachineLibrary>();
    std::shared_ptr<platform::pathfinding::Pathfinder> pathfinder =
        std::make_shared<platform::pathfinding::Pathfinder>(engine.world(), engine);
    // Only the thread count is given; the remaining ports keep their defaults.
    std::shared_ptr<modules::walk::UnitWalkSystem> walkSystem =
        std::make_shared<modules::walk::UnitWalkSystem>(
            modules::walk::UnitWalkSystem::Ports{.jobThreads = 1});
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<Records> records = std::make_shared<Records>();
    std::shared_ptr<Visuals> visuals = std::make_shared<Visuals>();
    std::shared_ptr<Bonuses> bonuses = std::make_shared<Bonuses>();
    std::shared_ptr<StyleVisuals> styleVisuals = std::make_shared<StyleVisuals>();
    std::shared_ptr<platform::physics::PhysicsWorld> physics =
        std::make_shared<platform::physics::PhysicsWorld>(engine.world(), engine);
    std::shared_ptr<ZoneTimersSettings> timers = std::make_shared<ZoneTimersSettings>();
    // Parent of the view templates. The constructor deactivates it, so the templates below it do
    // not take part in the scene as people, while the copies live under poolsRoot.
    platform::Ref<platform::GameObject> templates = engine.world().CreateGameObject("Templates");
    // Each pool hangs its own child here, named after the type, such as "Client_Pool" or
    // "PropPeople_Pool".
    platform::Ref<platform::GameObject> poolsRoot = engine.world().CreateGameObject("People");
    std::shared_ptr<VeskoPeopleViewsPoolService> pools;
    std::shared_ptr<modules::people::PeopleSystem> people;

    SalonPeopleWorld() {
        // The visual and style files name their components by type string, such as "Animator" or
        // "MeshRenderer", so these registrations have to be in place before any blueprint is
        // loaded.
        auto& registry = engine.scenes().componentRegistry();
        platform::wiring::RegisterFsmComponents(registry, machines);
        core::wiring::RegisterFsmWrapperComponents(registry);
        platform::wiring::RegisterPathfindingComponents(registry);
        platform::wiring::RegisterAnimationComponents(registry);
        platform::wiring::RegisterPhysicsComponents(registry);
        platform::wiring::RegisterRenderingComponents(registry);
        RegisterRulesComponents(registry);
        // Runs before MakeViewTemplate reads a machine definition from the same library.
        platform::fsm::actions::RegisterStockActions(machines->Actions());

        // Two nodes joined by one edge make a straight line from x = 0 to x = 10. The edge's 0 and
        // 1 refer to the order in which the nodes were added. At the normal speed of 2 the whole
        // line takes 5 seconds.
        platform::pathfinding::NavGraph graph;
        graph.AddNode({0, 0, 0});
        graph.AddNode({10, 0, 0});
        graph.AddEdge(0, 1);
        pathfinder->SetGraph(std::move(graph));
        // Has to precede the first Frame, which ends, reads and starts this system's jobs.
        walkSystem->Initialize(0);
        container->Bind<platform::pathfinding::Pathfinder>().FromInstance(pathfinder);
        // The explicit upcast binds the fake under its interface type, while the world keeps the
        // concrete pointer. A test can therefore set next or read draws on the very object that
        // the salon code resolves.
        container->Bind<Secondary::IPeopleVisualBlueprintsService>().FromInstance(
            std::shared_ptr<Secondary::IPeopleVisualBlueprintsService>(visuals));
        container->Bind<IBonusService>().FromInstance(std::shared_ptr<IBonusService>(bonuses));
        // Bound as a shared instance, so a test may change waitBaseTime after a person has spawned
        // and the queue code reads the new value.
        container->Bind<ZoneTimersSettings>().FromInstance(timers);
        container->Bind<platform::physics::PhysicsWorld>().FromInstance(physics);
        container->Bind<Secondary::IStylesVisualBlueprintsService>().FromInstance(
            std::shared_ptr<Secondary::IStylesVisualBlueprintsService>(styleVisuals));
        // Both fakes need the container to pass on to their loaders, and no loader is requested
        // before Build, so setting the handles here is early enough.
        visuals->injector = container->handle();
        styleVisuals->injector = container->handle();
        templates->SetActive(false);

        // The Client suffix is the two-digit form of the default draw. The PropPeople suffixes are
        // words, so a numeric draw does not lead to either file.
        WriteVisual("Client", "07");
        WriteVisual("PropPeople", "sleepy");
        WriteVisual("PropPeople", "elena");
        for (const char* style :
             {"Hair_03_disheveled", "Hair_03_styled", "Hair_00", "Beard_02_styled", "Beard_00"})
            WriteStyle(style);
    }

    // A person template with machine (and one sub-machine), seeker, walk settings {Normal: 2, 360},
    // {Run: 4, 720}, a trigger body of radius 0.3 and a style interior changer.
    platform::Ref<VeskoPeopleView> MakeViewTemplate(const std::string& name) {
        // Creating the object under templates makes it inactive in the hierarchy from the start,
        // before components are added.
        auto object = engine.world().CreateGameObject(name, templates);
        // A value the tests can recognise: a loaded visual is expected to take over layer 5 from
        // its view.
        object->SetLayer(5);
        object->AddComponent<platform::pathfinding::Seeker>();
        // One parsed definition serves both the root machine and the sub-machine, so they share
        // states and variables by design but run as separate components.
        auto definition = machines->Read(Json::parse(kSalonPersonMachine), "SalonPerson");
        object->AddComponent<platform::fsm::MachineComponent>(machines, definition);
        object->AddComponent<core::fsm::Fsm>()->isManualUpdate = true;
        object->AddComponent<platform::physics::Rigidbody>();
        const auto body = object->AddComponent<platform::physics::SphereCollider>();
        body->radius = 0.3f;
        body->SetTrigger(true);
        object->AddComponent<StyleInteriorMaterialChanger>();
        // A sub-machine that stays disabled: events keep going to the root.
        auto sub = engine.world().CreateGameObject("SubMachine", object);
        sub->AddComponent<platform::fsm::MachineComponent>(machines, definition);
        sub->AddComponent<core::fsm::Fsm>()->isManualUpdate = true;
        auto view = object->AddComponent<VeskoPeopleView>();
        // Each entry is walk type, speed and turning speed. Only Normal and Run are given, so
        // another type such as Skating falls back to the view's defaults. Changing these numbers
        // changes the expected values in the view tests and the time a walk needs.
        view->walkModels = {{PeopleWalkType::Normal, 2, 360}, {PeopleWalkType::Run, 4, 720}};
        return view;
    }

    // A style object with a mesh and its colour changer, under "Styles/<Type>/".
    void WriteStyle(const std::string& name) {
        // The text before the first underscore picks the folder: "Hair_03_styled" becomes
        // "Styles/Hair/Hair_03_styled.json". A name without an underscore would be used whole as
        // its own folder.
        const std::string type = name.substr(0, name.find('_'));
        // The name is pasted into the JSON text without escaping, so it must not contain quotes or
        // backslashes, or the parse fails.
        files.Write("Styles/" + type + "/" + name + ".json", Json::parse(R"({ "name": ")" + name + R"(",
            "components": [ { "type": "MeshRenderer" }, { "type": "StyleColorMaterialChanger" } ] })"));
    }

    // "<Type>_<suffix>" with an animator, an effects root and hair and beard containers.
    void WriteVisual(const std::string& type, const std::string& suffix) {
        // The suffix is used as written, so zero padding is the caller's job: "Client" and "07"
        // give "People/Client/Client_07.json", while "7" would give a file that a draw of 7 does
        // not look for.
        const std::string name = type + "_" + suffix;
        // The fxRoot field refers to the child by its id "fx", not by its name "Fx", so the two
        // must be kept apart when editing. As in WriteStyle, the name goes in unescaped.
        files.Write("People/" + type + "/" + name + ".json", Json::parse(R"({
            "name": ")" + name + R"(",
            "components": [ { "type": "Animator", "fields": { "states": [ { "name": "Idle", "length": 1 } ] } },
                            { "type": "VeskoPeopleFX", "fields": { "fxRoot": { "ref": "fx" } } } ],
            "children": [ { "name": "Fx", "id": "fx" },
                          { "name": "Hair", "components": [ { "type": "PeopleStyleBlueprintContainerReference",
                                                              "fields": { "type": "Hair" } } ] },
                          { "name": "Beard", "components": [ { "type": "PeopleStyleBlueprintContainerReference",
                                                               "fields": { "type": "Beard" } } ] } ] })"));
    }

    // Pools for the given types over one template each, then the registry over the salon's factories.
    void Build(const std::vector<eVeskoPeopleType>& types = {eVeskoPeopleType::Client},
               int initialAmount = 2) {
        // May be called later than the records are added or earlier, because the model factory
        // shares the records object and looks ids up at spawn time.
        VeskoPeopleViewsPoolSettings settings;
        for (const auto type : types)
            settings.poolsSetup.push_back(
                {type, MakeViewTemplate(Visuals::Name(type) + "View"), initialAmount});
        // The settings are moved into the service, so they must not be read after this line.
        pools = std::make_shared<VeskoPeopleViewsPoolService>(poolsRoot, std::move(settings),
                                                              container->handle());
        // These bindings must exist before PeopleSubControllerFactories is resolved just below.
        modules::wiring::PeopleModuleInstaller().InstallBindings(*container);
        auto controllers = std::make_shared<VeskoPeopleControllerFactory>(
            container->handle(),
            modules::people::PeopleController::Services{
                pools, walkSystem, container->Resolve<modules::people::PeopleSubControllerFactories>()});
        // The registry and the controllers receive the same pools object, so a view taken for a
        // person goes back to the pool it came from.
        people = std::make_shared<modules::people::PeopleSystem>(
            std::make_shared<VeskoPeopleModelFactory>(records), controllers, pools);
        people->Initialize();  // initialises the pools
    }

    // The cast gives null both when no person was made and when it is of another class, and the
    // world step is then skipped. Passing false for inWorld leaves the person without a view,
    // which suits checks on the model alone and types that have no pool.
    std::shared_ptr<VeskoPeopleController> Spawn(int id, const std::string& templateId, bool inWorld = true) {
        auto person = std::dynamic_pointer_cast<VeskoPeopleController>(people->Spawn(id, templateId));
        if (person && inWorld) person->SpawnInWorld();
        return person;
    }

    // Reads the machine on the view's own object, not the sub-machine's. An empty string means
    // there is no view, no machine component or no machine, so it cannot be mistaken for a state.
    static std::string StateOf(const VeskoPeopleController& person) {
        auto* view = person.View().Get();
        auto machine = view ? view->GetComponent<platform::fsm::MachineComponent>() : nullptr;
        return machine && machine->GetMachine() ? machine->GetMachine()->ActiveStateName() : "";
    }

    // The order is part of the contract. The walk job started in one frame is finished in the
    // next, its events are delivered, and only then is a new job started with the current dt.
    // People tick last and so see the events of this frame. The check on people allows stepping
    // before Build.
    void Frame(float dt) {
        engine.Step(dt);
        walkSystem->EndJob();
        walkSystem->ProcessEvents();
        walkSystem->StartJob(dt);
        if (people) people->Tick(dt);
    }
    // Small steps let jobs and events alternate as in play: 80 frames of 0.1 cover 8 seconds,
    // which one Frame of 8 seconds would not reproduce.
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
};

}  // namespace peopletest
