/*
 * Builds a world in which a cut-scene can run from a story record and a JSON template to its last
 * state. The constructor registers component types and actions, creates the scene objects, binds
 * the doubles and only then installs and initialises the cut-scene system. A test next adds
 * records with Story and files with Template, advances with Frame, and reads State and `calls`.
 * Several doubles and the story listener write to that one log, so their entries can be compared
 * in a single order.
 */
#pragma once

// The game's cut-scene feature as its installer binds it, over a live engine, with recording stand-ins for
// the camera, input, clock, save, screens, dialog box and actors, a real story system holding stories
// given by the test, and the salon's zones. Cut-scene templates are written under the game's cut-scene
// folder with machines given as text.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/kernel/SceneFixture.h"
#include "core/wiring/FsmWrapperComponents.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/camera/SceneCamera.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/FsmTestSupport.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scenes/SceneManager.h"
#include "platform/wiring/FsmComponents.h"
#include "salon/game/city/SalonLayers.h"
#include "salon/game/cutscenes/CutSceneDoubles.h"
#include "salon/game/cutscenes/actions/CutSceneGameActions.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/wiring/CutSceneInstaller.h"
#include "salon/rules/cutscenes/CutSceneSystem.h"
#include "salon/rules/stories/StorySystem.h"
#include "salon/rules/wiring/RulesComponents.h"
#include "salon/rules/zones/SalonSceneRig.h"

namespace cutscenetest {

using Json = nlohmann::ordered_json;

// The rig and the story system share one instance of this, so a record appended after the system
// is built is there the next time it asks.
struct StoryRecords : salon::rules::Secondary::IStoryStaticModelsService {
    std::vector<std::shared_ptr<const salon::rules::StoryStaticModel>> records;
    [[nodiscard]] std::vector<std::shared_ptr<const salon::rules::StoryStaticModel>> GetStaticModels()
        const override {
        return records;
    }
    [[nodiscard]] std::shared_ptr<const salon::rules::StoryStaticModel> FindStoryStaticModel(
        const std::string& id) const override {
        // Linear search in insertion order: with two records of the same id the first one wins,
        // and an unknown id gives null.
        for (const auto& record : records)
            if (record->id == id) return record;
        return nullptr;
    }
};

struct FinishedStories : salon::rules::Secondary::IStoryEventsListener {
    Calls& calls;
    explicit FinishedStories(Calls& c) : calls(c) {}
    void OnStoryUnlocked(salon::rules::StoryController&) override {}
    void OnStoryStartPlay(salon::rules::StoryController&) override {}
    void OnStoryFinishPlay(salon::rules::StoryController& story) override {
        // A story with id `A` logs `story:finished:A`. Unlocking and starting leave no entry from
        // this listener.
        calls.push_back("story:finished:" + story.StaticModel().id);
    }
};

// Members are initialised in the order they are declared, and some use earlier ones: `scene` takes
// the engine's address and the doubles take `calls`. Moving a user above what it uses would hand
// it an object not yet constructed.
struct GameCutSceneRig {
    core::kernel::testing::SceneFixture files;
    platform::fsm::testing::FsmFixture machines;
    platform::Engine engine;
    salontest::SalonSceneRig scene{&engine};
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    Calls calls;
    std::shared_ptr<RecordingCamera> camera = std::make_shared<RecordingCamera>(calls);
    std::shared_ptr<RecordingInput> input = std::make_shared<RecordingInput>(calls);
    std::shared_ptr<SettableClock> clock = std::make_shared<SettableClock>();
    std::shared_ptr<CountingSave> save = std::make_shared<CountingSave>();
    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>(calls);
    std::shared_ptr<CountingActors> actors = std::make_shared<CountingActors>(calls);
    std::shared_ptr<HeldDialog> dialog = std::make_shared<HeldDialog>(calls);
    std::shared_ptr<FilteredSelect> select = std::make_shared<FilteredSelect>();
    std::shared_ptr<StoryRecords> storyRecords = std::make_shared<StoryRecords>();
    std::shared_ptr<salon::rules::StorySystem> stories;
    std::shared_ptr<platform::physics::PhysicsWorld> physics;
    platform::Ref<platform::SceneCamera> sceneCamera;
    platform::Ref<salon::game::root::GameSystem> root;

    GameCutSceneRig() {
        // Templates name their components by type string, so the types have to be registered with
        // the scene manager before a template is loaded.
        auto& registry = engine.scenes().componentRegistry();
        platform::wiring::RegisterFsmComponents(registry, machines.library);
        core::wiring::RegisterFsmWrapperComponents(registry);
        salon::rules::RegisterRulesComponents(registry);
        // The actions go into the same library that the state-machine components were registered
        // with above, which lets a machine in a template name them.
        salon::game::RegisterCutSceneGameActions(machines.library->Actions());
        engine.world().CreateGameObject("Dynamic");
        engine.BindSubsystems(*container);
        physics = std::make_shared<platform::physics::PhysicsWorld>(engine.world(), engine);
        salon::game::city::SalonLayers::SetUp(*physics);
        sceneCamera = engine.world().CreateGameObject("Camera")->AddComponent<platform::SceneCamera>();
        sceneCamera->HideLayer(salon::game::city::SalonLayers::Cutscene);
        root = engine.world().CreateGameObject("GameRoot")->AddComponent<salon::game::root::GameSystem>();
        root->StartGame();
        stories = std::make_shared<salon::rules::StorySystem>(
            std::make_shared<salon::rules::StoryControllerFactory>(nullptr, nullptr,
                                                                   std::make_shared<FinishedStories>(calls)),
            storyRecords);

        using namespace modules;
        // Each binding shares its object with the rig's field, so a test that changes `clock` or
        // reads `save` touches what the cut-scene feature resolves. The casts only turn a double
        // into a pointer to the interface it is bound as.
        container->Bind<salon::game::root::GameSystem>().FromInstance(root);
        container->Bind<platform::SceneCamera>().FromInstance(sceneCamera);
        container->Bind<platform::physics::PhysicsWorld>().FromInstance(physics);
        container->Bind<camera::Primary::ICameraService>().FromInstance(
            std::static_pointer_cast<camera::Primary::ICameraService>(camera));
        container->Bind<salon::rules::IInputService>().FromInstance(
            std::static_pointer_cast<salon::rules::IInputService>(input));
        container->Bind<time::Primary::ITimeService>().FromInstance(
            std::static_pointer_cast<time::Primary::ITimeService>(clock));
        container->Bind<data::save::ISaveService>().FromInstance(
            std::static_pointer_cast<data::save::ISaveService>(save));
        container->Bind<salon::game::cutscenes::ICutSceneScreens>().FromInstance(
            std::static_pointer_cast<salon::game::cutscenes::ICutSceneScreens>(screens));
        container->Bind<salon::game::cutscenes::IActorsDespawner>().FromInstance(
            std::static_pointer_cast<salon::game::cutscenes::IActorsDespawner>(actors));
        container->Bind<salon::game::IDialogService>().FromInstance(
            std::static_pointer_cast<salon::game::IDialogService>(dialog));
        container->Bind<select::Primary::ISelectService>().FromInstance(
            std::static_pointer_cast<select::Primary::ISelectService>(select));
        container->Bind<zones::Primary::IZonesSystem>().FromInstance(
            std::shared_ptr<zones::Primary::IZonesSystem>(scene.zones));
        container->Bind<salon::rules::IStorySystem>().FromInstance(
            std::static_pointer_cast<salon::rules::IStorySystem>(stories));
        // Installed last, after the services above are bound. Initialize then runs while there are
        // no stories or templates, which tests add afterwards.
        salon::game::wiring::CutSceneInstaller installer;
        container->Install(installer);
        System().Initialize();
    }

    // Dereferenced without a check, so it may be called only after the installer has run. The
    // reference comes from a temporary shared pointer and relies on the container to keep the
    // system alive.
    salon::rules::ICutSceneSystem& System() { return *container->Resolve<salon::rules::ICutSceneSystem>(); }

    void Story(const std::string& id, const std::string& cutsceneId, int resourceNeeded = 0) {
        auto record = std::make_shared<salon::rules::StoryStaticModel>();
        record->id = id;
        record->type = "Main";
        record->cutsceneId = cutsceneId;
        record->resourceNeeded = resourceNeeded;
        storyRecords->records.push_back(record);
        // Runs after the push so that the new record is in the list. With two calls to Story it
        // runs twice, the second time over two records.
        stories->Initialize();
    }

    // A cut-scene template with its machine, under the game's cut-scene folder.
    void Template(const std::string& id, const std::string& machine) {
        // The id is both the file's stem and the object's name, and is appended directly to the
        // folder constant with no separator. The view finds its machine through `ref`, which must
        // match the `id` of the Fsm entry. Malformed machine text throws in `Json::parse`, before
        // anything is written.
        files.Write(
            std::string(salon::rules::CutSceneSystem::CUTSCENES_FOLDER_PATH) + id + ".json",
            Json{{"name", id},
                 {"components",
                  Json::array(
                      {Json{{"type", "MachineComponent"}, {"fields", {{"machine", Json::parse(machine)}}}},
                       Json{{"type", "Fsm"}, {"id", "machine"}, {"fields", {{"isManualUpdate", false}}}},
                       Json{{"type", "CutSceneView"}, {"fields", {{"fsm", {{"ref", "machine"}}}}}}})}});
    }

    // A machine whose states run in order, each one's actions given as a JSON list, each state moving on
    // when its actions have finished or on its `events`.
    static std::string Machine(const std::vector<std::pair<std::string, std::string>>& states) {
        Json machine{{"name", "CS"}, {"startState", "S0"}, {"states", Json::array()}};
        for (std::size_t i = 0; i < states.size(); ++i) {
            Json state{{"name", "S" + std::to_string(i)}, {"actions", Json::parse(states[i].first)}};
            const std::string next = "S" + std::to_string(i + 1);
            // The last state gets no transitions, so the machine stays there. Three states with
            // the events "", "GO" and "" give S0 to S1 on FINISHED, S1 to S2 on GO, and S2 as the
            // end.
            if (i + 1 < states.size())
                state["transitions"] = Json{{states[i].second.empty() ? "FINISHED" : states[i].second, next}};
            machine["states"].push_back(state);
        }
        return machine.dump();
    }

    // The const_cast is there because System is not const, though this method only reads. Any link
    // from the system to the machine may be null, and the result is then an empty string, a name
    // Machine gives to no state.
    [[nodiscard]] std::string State() const {
        auto& system = const_cast<GameCutSceneRig*>(this)->System();
        const auto current = system.CurrentCutScene();
        const auto* view = current ? current->View().Get() : nullptr;
        const auto* machine = view && view->fsm ? view->fsm->GetMachine() : nullptr;
        return machine ? machine->ActiveStateName() : std::string();
    }

    // A fixed step of 0.1, so time in a test is counted in calls: five of them advance the engine
    // by 0.5.
    void Frame() { engine.Step(0.1f); }
};

}  // namespace cutscenetest
