/*
 * Wires the game scene into one container: first the scene-wide objects (game root, camera,
 * path-finder, physics, random source), then a constant table of rows, where a row pairs a name
 * with a function that installs one feature. Some row functions make their installer on the stack,
 * others keep it as a component on the scene installer's object. Scene references reach them
 * through the static Inputs(), which InstallBindings fills just before it walks the table, so a
 * row function run ahead of that would read the previous scene's references or empty ones. Where a
 * service may already come from the application, the code checks for a binding first and keeps
 * what it finds.
 */
#include "salon/game/wiring/GameSceneInstaller.h"

#include <array>
#include <random>

#include "core/assets/BlueprintCollectionLoader.h"
#include "core/json/IJsonSystem.h"
#include "core/wiring/SceneFinderModuleInstaller.h"
#include "data/wiring/SaveCoreInstaller.h"
#include "modules/camera/CameraBounds3d.h"
#include "modules/walk/UnitWalkSystem.h"
#include "modules/wiring/AwayModuleInstaller.h"
#include "modules/wiring/CardsModuleInstaller.h"
#include "modules/wiring/PeopleModuleInstaller.h"
#include "modules/wiring/PremiumCurrencyModuleInstaller.h"
#include "modules/wiring/QuestsInstaller.h"
#include "modules/wiring/SelectModuleInstaller.h"
#include "modules/wiring/TimedJobsGameDefaultInstaller.h"
#include "modules/wiring/ZonesModuleInstaller.h"
#include "platform/camera/SceneCamera.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/IFrameHooks.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/IPreferences.h"
#include "platform/time/Clock.h"
#include "platform/values/Random.h"
#include "salon/game/away/AwayGameInstaller.h"
#include "salon/game/city/SalonLayers.h"
#include "salon/game/notifications/NotificationsGameInstaller.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/root/PersistentModelGeneratorService.h"
#include "salon/game/wiring/ActorsGameInstaller.h"
#include "salon/game/wiring/BoostingGameInstaller.h"
#include "salon/game/wiring/CardsGameInstaller.h"
#include "salon/game/wiring/ClientsGameInstaller.h"
#include "salon/game/wiring/CurrencyInstaller.h"
#include "salon/game/wiring/CutSceneInstaller.h"
#include "salon/game/wiring/EmployeesGameInstaller.h"
#include "salon/game/wiring/FlashOfferGameInstaller.h"
#include "salon/game/wiring/GameplayEventsInstaller.h"
#include "salon/game/wiring/ManagerGameInstaller.h"
#include "salon/game/wiring/MarketingGameInstaller.h"
#include "salon/game/wiring/PremiumCurrencyInstaller.h"
#include "salon/game/wiring/ProfitsMultiplierGameInstaller.h"
#include "salon/game/wiring/PropPeopleGameInstaller.h"
#include "salon/game/wiring/PurchasesGameInstaller.h"
#include "salon/game/wiring/QuestModuleInstaller.h"
#include "salon/game/wiring/SaveGameInstaller.h"
#include "salon/game/wiring/SelectGameInstaller.h"
#include "salon/game/wiring/StatisticsGameInstaller.h"
#include "salon/game/wiring/StoryGameInstaller.h"
#include "salon/game/wiring/StylesGameInstaller.h"
#include "salon/game/wiring/TimeGameInstallers.h"
#include "salon/game/wiring/UpgradesGameInstaller.h"
#include "salon/game/wiring/VeskoBonusInstaller.h"
#include "salon/game/wiring/VeskoCityGameInstaller.h"
#include "salon/game/wiring/VeskoGachaSpinGameInstaller.h"
#include "salon/game/wiring/VeskoPeopleGameInstaller.h"
#include "salon/game/wiring/VeskoTimedJobsInstaller.h"
#include "salon/game/wiring/VeskoZonesGameInstaller.h"
#include "salon/game/wiring/VideoBoosterGameInstaller.h"
#include "salon/game/wiring/VideoGameInstaller.h"
#include "salon/game/wiring/WaitingServiceGameInstaller.h"
#include "salon/rules/save/GamePersistentModel.h"
#include "salon/rules/wiring/EmotesModuleInstaller.h"
#include "salon/rules/wiring/FinancialSummaryModuleInstaller.h"
#include "salon/rules/wiring/FlashOfferModuleInstaller.h"
#include "salon/rules/wiring/InputModuleInstaller.h"
#include "salon/rules/wiring/MarketingModuleInstaller.h"
#include "salon/rules/wiring/ProfitsMultiplierModuleInstaller.h"
#include "salon/rules/wiring/ShopModuleInstaller.h"
#include "salon/rules/wiring/StoryModuleInstaller.h"
#include "salon/rules/wiring/VeskoSelectModuleInstaller.h"
#include "salon/rules/wiring/VfxModuleInstaller.h"
#include "salon/rules/wiring/VideoBoosterModuleInstaller.h"
#include "salon/rules/wiring/VideoModuleInstaller.h"
#include "services/wiring/SupportDeskInstaller.h"

namespace salon::game::wiring {

namespace {

using platform::DiContainer;

// A plain installer, made for the run.
template <class T>
void Plain(GameSceneInstaller&, DiContainer& container) {
    // The installer lives on the stack and is gone when this function returns, so a binding it
    // makes must not keep a pointer or reference to it; whatever a factory needs later has to be
    // captured by value.
    T installer;
    container.Install(installer);
}

// An installer that is a scene component: it reaches the engine through the game scene installer's object,
// where it is added once.
template <class T>
platform::Ref<T> OnSceneObject(GameSceneInstaller& scene) {
    // With no object there is nothing to hold the component. The empty reference then fails the
    // caller's Lock, and the row ends without installing anything and without a log line.
    const auto object = scene.gameObject();
    if (!object) return {};
    // The lookup comes before the add, so running InstallBindings twice on the same object, or
    // naming the same T from two rows, reuses one component instead of stacking copies.
    if (auto existing = object->GetComponent<T>()) return existing;
    return object->AddComponent<T>();
}

// Serves the component installers that need nothing written on them first. Zones, Emotes and Vfx
// have functions of their own because they hand over scene references before Install, and SaveCore
// has one because it may have to do nothing.
template <class T>
void Component(GameSceneInstaller& scene, DiContainer& container) {
    const auto installer = OnSceneObject<T>(scene);
    if (const auto live = installer.Lock()) container.Install(*live);
}

void Zones(GameSceneInstaller& scene, DiContainer& container) {
    const auto installer = OnSceneObject<VeskoZonesGameInstaller>(scene);
    const auto live = installer.Lock();
    // A missing component skips the whole feature here, so the later ZonesModuleInstaller row
    // still runs, but without the bindings of this one.
    if (!live) return;
    const auto& in = GameSceneInstaller::Inputs();
    // The four references are written on every run, also onto a reused component, so a rebuilt
    // scene replaces the old ones. They have to be set before Install, as the installer may read
    // them while it binds.
    live->buildJobViewBlueprint = in.buildJobViewBlueprint;
    live->buildJobViewsContainer = in.buildJobPoolContainer;
    live->zoneFlashOfferViewBlueprint = in.zoneFlashOfferViewBlueprint;
    live->zoneFlashOfferViewsContainer = in.zoneFlashOfferViewContainer;
    container.Install(*live);
}

// The save pipeline of the game scene, so that its record builder reaches the scene's systems. When the
// application already holds one (the boot scene loads the save), the scene keeps it.
void SaveCore(GameSceneInstaller& scene, DiContainer& container) {
    // This test has to stay ahead of OnSceneObject: the other way round, the component would be
    // added to the scene object even when nothing is installed from it.
    if (container.HasBinding<data::save::ISaveService>()) return;
    const auto installer = OnSceneObject<data::wiring::SaveCoreInstaller<rules::GamePersistentModel>>(scene);
    if (const auto live = installer.Lock()) container.Install(*live);
}

void People(GameSceneInstaller&, DiContainer& container) {
    // The pool container is a static of the installer class, not a member of the local instance.
    // It is set before Install and stays set after this function returns, until the next build of
    // the scene writes it again.
    VeskoPeopleGameInstaller::PeoplePoolContainer = GameSceneInstaller::Inputs().peoplePoolContainer;
    VeskoPeopleGameInstaller installer;
    container.Install(installer);
}

// The module's gems controller and statistic, then the salon's gems listener (the statistic is kept).
void Gems(GameSceneInstaller&, DiContainer& container) {
    // Both installers run under the one row "PremiumCurrencyInstaller", so the trace shows a
    // single name for the two. A change to their order has to be made here, not in the table.
    modules::wiring::PremiumCurrencyModuleInstaller module;
    container.Install(module);
    PremiumCurrencyInstaller game;
    container.Install(game);
}

// The record builder; an application-wide one is pointed at this scene's systems while the scene lives.
void SaveGame(GameSceneInstaller&, DiContainer& container) {
    using Generator = data::save::IPersistentModelGeneratorService<rules::GamePersistentModel>;
    // There are three outcomes. With no generator bound, the scene installs its own. With one in
    // the parent container that is a PersistentModelGeneratorService, that object is handed this
    // scene's container. In the remaining cases nothing is changed.
    if (!container.HasBinding<Generator>()) {
        SaveGameInstaller installer;
        container.Install(installer);
        return;
    }
    // The parent is asked rather than this container, so that the generator pointed at the scene
    // is the application's. Without a parent, bound is null, the cast below gives null and the
    // function ends quietly.
    const auto application = container.Parent();
    const auto bound = application ? application->TryResolve<Generator>() : nullptr;
    // InjectScene is called on the concrete class, so a generator of another type behind the same
    // interface casts to null and is left as it is.
    if (const auto generator = std::dynamic_pointer_cast<PersistentModelGeneratorService>(bound))
        generator->InjectScene(container);
}

void Clients(GameSceneInstaller&, DiContainer& container) {
    ClientsGameInstaller installer;
    // Unlike the people pool, these references are members of the local installer. They must be
    // set before Install, and they last beyond this call just as far as the bindings copy them.
    installer.expensesPoolContainer = GameSceneInstaller::Inputs().expensesPoolContainer;
    installer.expenseViewBlueprint = GameSceneInstaller::Inputs().expenseViewBlueprint;
    container.Install(installer);
}

void BlueprintLoaders(GameSceneInstaller&, DiContainer& container) {
    // The factory is bound straight into the container with no installer object in between, which
    // is why its row carries false as its third value.
    core::assets::BlueprintCollectionLoader::BindFactory(container);
}

void TimedJobs(GameSceneInstaller&, DiContainer& container) {
    // Another class-wide reference: it is written before the installer runs and keeps its value
    // after the installer is gone.
    VeskoTimedJobsInstaller::timedJobViewBlueprint = GameSceneInstaller::Inputs().timedJobViewBlueprint;
    VeskoTimedJobsInstaller installer;
    container.Install(installer);
}

void Emotes(GameSceneInstaller& scene, DiContainer& container) {
    const auto installer = OnSceneObject<rules::EmotesModuleInstaller>(scene);
    const auto live = installer.Lock();
    if (!live) return;
    // The pool container and the blueprint go onto the component before Install, for the same
    // reason as in Zones.
    live->poolContainer = GameSceneInstaller::Inputs().emotesPoolContainer;
    live->emoteBlueprint = GameSceneInstaller::Inputs().emoteViewBlueprint;
    container.Install(*live);
}

void Vfx(GameSceneInstaller& scene, DiContainer& container) {
    const auto installer = OnSceneObject<rules::VfxModuleInstaller>(scene);
    const auto live = installer.Lock();
    if (!live) return;
    live->poolsParent = GameSceneInstaller::Inputs().poolsParent;
    container.Install(*live);
}

// The engine's time in seconds, from the container's clock.
std::function<float()> EngineTime(DiContainer& container) {
    // The clock is looked up once, when this function runs, and is kept by the returned function;
    // the time itself is read at each call. If no clock is bound at that moment, the result stays
    // 0 for good, even when a clock is bound later, so the clock has to be in place before the
    // Boosting and SelectGame rows run.
    return
        [clock = container.TryResolve<platform::Clock>()]() -> float { return clock ? clock->time() : 0.0f; };
}

void Boosting(GameSceneInstaller&, DiContainer& container) {
    BoostingGameInstaller installer(EngineTime(container));
    container.Install(installer);
}

void SelectGame(GameSceneInstaller&, DiContainer& container) {
    // The view is passed as a reference that may be empty, since nothing here checks that the
    // scene has set it.
    SelectGameInstaller installer(GameSceneInstaller::Inputs().selectView, EngineTime(container));
    container.Install(installer);
}

// Disposes the game root with the scene's container when no exit task did: the systems hold each other until
// they are disposed.
class GameRootDisposal final : public platform::IDisposable {
  public:
    // Keeps a Ref that has to be locked before use, so a root that was destroyed earlier is
    // noticed in Dispose.
    explicit GameRootDisposal(platform::Ref<root::GameSystem> root) : root_(std::move(root)) {}
    void Dispose() override {
        // A root that is gone, or that does not report itself initialised, is left alone, so a
        // root already taken down elsewhere is not disposed again as long as its flag says so.
        // Pausing comes first, while the systems it stops still exist.
        if (const auto root = root_.Lock(); root && root->IsInitialized) {
            root->PauseGameplay();
            root->Dispose();
        }
    }

  private:
    platform::Ref<root::GameSystem> root_;
};

// Every feature of the game scene in its order. A row whose installer is not in this build names it alone;
// bringing the feature in means giving its row the installer.
constexpr std::array kRows{
    SceneInstallerRow{"VeskoPeopleGameInstaller", People},
    SceneInstallerRow{"PeopleModuleInstaller", Plain<modules::wiring::PeopleModuleInstaller>},
    SceneInstallerRow{"ClientsGameInstaller", Clients},
    SceneInstallerRow{"EmployeesGameInstaller", Plain<EmployeesGameInstaller>},
    SceneInstallerRow{"VeskoZonesGameInstaller", Zones},
    SceneInstallerRow{"ZonesModuleInstaller", Plain<modules::wiring::ZonesModuleInstaller>},
    SceneInstallerRow{"UpgradesGameInstaller", Plain<UpgradesGameInstaller>},
    SceneInstallerRow{"SaveCoreInstaller", SaveCore},
    SceneInstallerRow{"SaveGameInstaller", SaveGame},
    SceneInstallerRow{"CurrencyInstaller", Plain<CurrencyInstaller>},
    SceneInstallerRow{"PremiumCurrencyInstaller", Gems},
    SceneInstallerRow{"ScheduleGameInstaller", Plain<ScheduleGameInstaller>},
    SceneInstallerRow{"StatisticsGameInstaller", Plain<StatisticsGameInstaller>},
    SceneInstallerRow{"TimeGameInstaller", Plain<TimeGameInstaller>},
    SceneInstallerRow{"VeskoCityGameInstaller", Component<VeskoCityGameInstaller>},
    SceneInstallerRow{"SceneFinderModuleInstaller", Component<core::SceneFinderModuleInstaller>},
    SceneInstallerRow{"BlueprintCollectionLoader factory", BlueprintLoaders, false},
    SceneInstallerRow{"TimedJobsGameDefaultInstaller", Plain<modules::wiring::TimedJobsGameDefaultInstaller>},
    SceneInstallerRow{"VeskoTimedJobsInstaller", TimedJobs},
    SceneInstallerRow{"VeskoBonusInstaller", Plain<VeskoBonusInstaller>},
    SceneInstallerRow{"VeskoSelectModuleInstaller", Plain<rules::VeskoSelectModuleInstaller>},
    SceneInstallerRow{"SelectGameInstaller", SelectGame},
    SceneInstallerRow{"CardsModuleInstaller", Plain<modules::wiring::CardsModuleInstaller>},
    SceneInstallerRow{"CardsGameInstaller", Plain<CardsGameInstaller>},
    SceneInstallerRow{"ManagerGameInstaller", Plain<ManagerGameInstaller>},
    SceneInstallerRow{"StylesGameInstaller", Plain<StylesGameInstaller>},
    SceneInstallerRow{"EmotesModuleInstaller", Emotes},
    SceneInstallerRow{"FinancialSummaryModuleInstaller", Plain<rules::FinancialSummaryModuleInstaller>},
    SceneInstallerRow{"VfxModuleInstaller", Vfx},
    SceneInstallerRow{"ActorsGameInstaller", Plain<ActorsGameInstaller>},
    SceneInstallerRow{"InputModuleInstaller", Plain<rules::InputModuleInstaller>},
    SceneInstallerRow{"CutSceneInstaller", Plain<CutSceneInstaller>},
    SceneInstallerRow{"BoostingGameInstaller", Boosting},
    SceneInstallerRow{"StoryModuleInstaller", Plain<rules::StoryModuleInstaller>},
    SceneInstallerRow{"StoryGameInstaller", Plain<StoryGameInstaller>},
    SceneInstallerRow{"StoryCharacterModuleInstaller", Plain<rules::StoryCharacterModuleInstaller>},
    SceneInstallerRow{"StoryCharacterGameInstaller", Plain<StoryCharacterGameInstaller>},
    SceneInstallerRow{"AwayModuleInstaller", Plain<modules::wiring::AwayModuleInstaller>},
    SceneInstallerRow{"AwayGameInstaller", Plain<away::AwayGameInstaller>},
    SceneInstallerRow{"VideoBoosterModuleInstaller", Plain<rules::VideoBoosterModuleInstaller>},
    SceneInstallerRow{"VideoBoosterGameInstaller", Plain<VideoBoosterGameInstaller>},
    SceneInstallerRow{"VeskoGachaSpinGameInstaller", Plain<VeskoGachaSpinGameInstaller>},
    SceneInstallerRow{"GameplayEventsInstaller", Plain<GameplayEventsInstaller>},
    SceneInstallerRow{"VideoModuleInstaller", Plain<rules::VideoModuleInstaller>},
    SceneInstallerRow{"VideoGameInstaller", Plain<VideoGameInstaller>},
    SceneInstallerRow{"PurchasesGameInstaller", Plain<PurchasesGameInstaller>},
    SceneInstallerRow{"ShopGameInstaller", Plain<ShopGameInstaller>},
    SceneInstallerRow{"ShopModuleInstaller", Plain<rules::ShopModuleInstaller>},
    SceneInstallerRow{"NotificationsGameInstaller", Plain<notifications::NotificationsGameInstaller>},
    SceneInstallerRow{"SupportDeskInstaller", Component<services::wiring::SupportDeskInstaller>},
    SceneInstallerRow{"QuestsInstaller", Plain<modules::wiring::QuestsInstaller>},
    SceneInstallerRow{"QuestModuleInstaller", Plain<QuestModuleInstaller>},
    SceneInstallerRow{"ProfitsMultiplierModuleInstaller", Plain<rules::ProfitsMultiplierModuleInstaller>},
    SceneInstallerRow{"ProfitsMultiplierGameInstaller", Plain<ProfitsMultiplierGameInstaller>},
    SceneInstallerRow{"FlashOfferModuleInstaller", Plain<rules::FlashOfferModuleInstaller>},
    SceneInstallerRow{"FlashOfferGameInstaller", Plain<FlashOfferGameInstaller>},
    SceneInstallerRow{"MarketingModuleInstaller", Plain<rules::MarketingModuleInstaller>},
    SceneInstallerRow{"MarketingGameInstaller", Plain<MarketingGameInstaller>},
    SceneInstallerRow{"ReceptionGameInstaller", Plain<ReceptionGameInstaller>},
    SceneInstallerRow{"PropPeopleGameInstaller", Plain<PropPeopleGameInstaller>},
    SceneInstallerRow{"WaitingServiceGameInstaller", Plain<WaitingServiceGameInstaller>},
};

}  // namespace

void GameSceneInstaller::InstallBindings(DiContainer& container) {
    // The error is logged but does not stop the build: the empty reference is bound on the next
    // line and the rows still run, so whoever resolves the root can receive an empty one.
    if (!gameSystem_) platform::Log::Error("#Salon# GameSceneInstaller has no game root to bind");
    container.Bind<root::GameSystem>().FromInstance(gameSystem_);
    // The type is local to this source file and nothing here resolves it, so without NonLazy it
    // would not be created and its Dispose could not run with the container. The root is captured
    // by value, so a later change of gameSystem_ does not reach it.
    container.Bind<GameRootDisposal>()
        .FromMethod([root = gameSystem_](DiContainer&) { return std::make_shared<GameRootDisposal>(root); })
        .AsSingle()
        .NonLazy();
    // The camera is taken from the object that carries the bounds. Without bounds, or without a
    // SceneCamera beside them, an empty reference is bound and no error is logged.
    platform::Ref<platform::SceneCamera> camera;
    if (const auto bounds = cameraBounds3D_.Lock()) camera = bounds->GetComponent<platform::SceneCamera>();
    container.Bind<platform::SceneCamera>().FromInstance(camera);
    container.Bind<modules::camera::CameraBounds3d>().FromInstance(cameraBounds3D_);
    // The factory runs when the walk engine is first resolved, not here, so the preferences and
    // the JSON system may be bound after this line. Either port is null if its service is still
    // missing then.
    container.Bind<modules::walk::UnitWalkSystem>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<modules::walk::UnitWalkSystem>(
                modules::walk::UnitWalkSystem::Ports{.preferences = c.TryResolve<platform::IPreferences>(),
                                                     .json = c.TryResolve<core::json::IJsonSystem>()});
        })
        .AsSingle();
    // The path-finder of the walkers and the city's graph rebuilds, over this scene's world.
    platform::World* world = GetWorld();
    // A null world gives null hooks, so the single test on hooks below also covers the dereference
    // of world.
    platform::IFrameHooks* hooks = world ? world->frameHooks() : nullptr;
    if (!container.HasBinding<platform::pathfinding::Pathfinder>()) {
        if (hooks)
            container.Bind<platform::pathfinding::Pathfinder>().FromInstance(
                std::make_shared<platform::pathfinding::Pathfinder>(*world, *hooks));
        else
            platform::Log::Error("#Salon# GameSceneInstaller is not on a live object; walkers find no paths");
    }
    // The physics of this scene's world, with the salon's layers: the styles' and doors' overlap
    // tests and the zone selection's ray read it.
    if (!container.HasBinding<platform::physics::PhysicsWorld>()) {
        if (hooks) {
            auto physics = std::make_shared<platform::physics::PhysicsWorld>(*world, *hooks);
            // The layers are set up before the object is bound, so nobody can resolve a physics
            // world that lacks them.
            city::SalonLayers::SetUp(*physics);
            container.Bind<platform::physics::PhysicsWorld>().FromInstance(physics);
        } else {
            platform::Log::Error("#Salon# GameSceneInstaller is not on a live object; no physics world");
        }
    }
    // The shared random source of spawning, work areas and slot choices.
    if (!container.HasBinding<platform::Random>())
        container.Bind<platform::Random>().FromInstance(
            std::make_shared<platform::Random>(randomSeed ? *randomSeed : std::random_device{}()));
    // Copied before the loop because the row functions read the static copy, not this instance.
    // Later changes to inputs are not seen until InstallBindings runs again.
    inputs_ = inputs;
    // Rows run strictly in array order. SaveCore and SaveGame act on what is already bound, so
    // moving a row that binds the same types ahead of them changes the branch they take.
    for (const SceneInstallerRow& row : kRows) {
        if (!row.built()) continue;
        // The name is passed on before the install, so if an installer fails, the last name traced
        // is the one that was running. The test is needed because calling an empty std::function
        // throws.
        if (trace) trace(row.name);
        row.install(*this, container);
    }
}

// The span looks into a constant array with static storage, so callers may keep it for the whole
// run.
std::span<const SceneInstallerRow> GameSceneInstaller::Rows() { return kRows; }

// Every row in the table has a function at present, so the result is empty. A row written as
// {"ExampleInstaller"} would add "scene installers: ExampleInstaller".
std::vector<std::string> GameSceneInstaller::NotBuiltEntries() {
    std::vector<std::string> marked;
    for (const SceneInstallerRow& row : kRows)
        if (!row.built()) marked.push_back("scene installers: " + std::string(row.name));
    return marked;
}

}  // namespace salon::game::wiring
