/*
 * Binds the tutorial services and ties the tutorial gate to the running game. Scene components are
 * picked while the installer runs: a field set on the installer wins, otherwise the world is
 * searched. The services are then built on resolution over those captured references. A small glue
 * object, built without being asked for, hooks the gate into the game root and the gameplay
 * events. The hooks hold the gate weakly, so they turn into no-ops or false answers once it is
 * gone.
 */
#include "salon/game/wiring/TutorialGameInstaller.h"

#include <memory>

#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/ui/UISystem.h"
#include "modules/tutorials/Primary/ITutorialsService.h"
#include "modules/tutorials/TutorialsService.h"
#include "modules/wiring/TutorialInstallers.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "salon/game/events/GameplayEventsListener.h"
#include "salon/game/root/GameRootOrders.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/tutorials/TutorialSettings.h"
#include "salon/game/tutorials/VeskoTutorialAnalyticsService.h"
#include "salon/game/tutorials/VeskoTutorialControllerFactory.h"
#include "salon/game/tutorials/VeskoTutorialEventsListener.h"
#include "salon/game/tutorials/VeskoTutorialProgressService.h"
#include "salon/game/tutorials/VeskoTutorialsHelper.h"
#include "salon/game/tutorials/pointers/PointerServices.h"
#include "salon/rules/cutscenes/ICutSceneSystem.h"

namespace salon::game::wiring {

namespace {

namespace ts = modules::tutorials::Secondary;
using platform::DiContainer;

// Joins the gate to the game root once the container is complete.
class TutorialRootGlue final {
  public:
    // All the work is done in the constructor and the object keeps no state. The hooks it leaves
    // behind own what they need, so they do not depend on its lifetime.
    explicit TutorialRootGlue(DiContainer& c) {
        const auto helper = c.TryResolve<tutorials::VeskoTutorialsHelper>();
        // Without a gate there is nothing to join, and neither the root nor the events listener is
        // touched.
        if (!helper) return;
        const std::weak_ptr<tutorials::VeskoTutorialsHelper> weak = helper;
        if (auto* root = c.TryResolveRef<root::GameSystem>().Get()) {
            // Hooks are stored under a name, and insert_or_assign replaces an entry already there.
            // Joining a second time therefore swaps in the new gate instead of leaving the hook on
            // the old one.
            auto& hooks = root->Hooks();
            const std::string name(root::kTutorialGate);
            hooks.initialize.insert_or_assign(name, [weak](float) {
                if (const auto live = weak.lock()) live->Initialize();
            });
            hooks.dispose.insert_or_assign(name, [weak](float) {
                if (const auto live = weak.lock()) live->Dispose();
            });
            // The lock reads as open when the gate is gone, so a destroyed gate cannot hold the
            // clock still.
            root->SetTimeFlowLock([weak] {
                const auto live = weak.lock();
                return live && live->IsLockedByTutorial(tutorials::eTutorialLock::TIME_FLOW);
            });
        }
        // Joined apart from the root, so the tutorial after a closed menu still works when no game
        // root is found.
        if (const auto events = c.TryResolve<events::GameplayEventsListener>())
            events->SetTryStartTutorialAfterMenuCloses([weak] {
                const auto live = weak.lock();
                return live && live->TryStartTutorialAfterMenuCloses();
            });
    }
};

}  // namespace

void TutorialGameInstaller::InstallBindings(DiContainer& container) {
    modules::wiring::TutorialModuleInstaller module;
    module.InstallBindings(container);

    // Without a game object there is no world to search, and only the references set on the
    // installer can be used.
    const auto* object = gameObject().Get();
    auto* world = object ? object->GetWorld() : nullptr;
    const auto inScene = [world]<class T>(platform::Ref<T> authored) {
        // The search runs only for an empty reference, and its result may be empty too.
        if (!authored && world) authored = world->FindObjectOfType<T>(true);
        return authored;
    };
    // The captured pointer is computed here, at install time, not when the service is first
    // resolved. A pointer that enters the scene afterwards is not picked up.
    container.Bind<tutorials::IScreenPointerService>()
        .FromMethod([pointer = inScene(screenPointer)](DiContainer&) {
            return std::make_shared<tutorials::ScreenPointerService>(pointer);
        })
        .AsSingle();
    container.Bind<tutorials::IWorldPointerService>()
        .FromMethod([pointer = inScene(worldPointer)](DiContainer&) {
            return std::make_shared<tutorials::WorldPointerService>(pointer);
        })
        .AsSingle();
    const platform::Ref<tutorials::TutorialSettings> settings = inScene(tutorialSettings);
    // The missing settings are only logged. Installation goes on, and both the binding below and
    // the settings provider then carry an empty reference.
    if (!settings) platform::Log::Error("#Tutorial# TutorialGameInstaller finds no tutorial settings");
    container.Bind<tutorials::TutorialSettings>().FromInstance(settings);

    container.Bind<tutorials::VeskoTutorialAnalyticsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<tutorials::VeskoTutorialAnalyticsService>(
                c.TryResolve<core::analytics_events::IAnalyticsProvider>());
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<tutorials::VeskoTutorialEventsListener, ts::ITutorialEventsListener>()
        .AsSingle();
    // One instance answers for the concrete type and for the interface, so both names see the same
    // progress.
    container.BindInterfacesAndSelfTo<tutorials::VeskoTutorialProgressService, ts::ITutorialProgressService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<tutorials::VeskoTutorialProgressService>(
                c.TryResolve<ts::ITutorialSettingsProvider>(),
                c.TryResolve<tutorials::VeskoTutorialAnalyticsService>());
        })
        .AsSingle();
    container.Bind<ts::ITutorialSettingsProvider>()
        .FromMethod([settings](DiContainer&) {
            return std::make_shared<tutorials::TutorialSettingsHandle>(settings);
        })
        .AsSingle();
    container.Bind<tutorials::VeskoTutorialsHelper, ITutorialGate>()
        .FromMethod([](DiContainer& c) {
            tutorials::VeskoTutorialsHelper::Ports ports;
            ports.tutorialService = c.TryResolve<modules::tutorials::Primary::ITutorialsService>();
            // The UI reference is taken once, when the gate is built, but read at each question.
            // No live UI counts as being on the main menu: no UI gives true, an empty stack gives
            // true, one open menu gives false.
            ports.isOnMainMenu = [ui = c.TryResolveRef<core::ui::UISystem>()] {
                const auto* live = ui.Get();
                return !live || live->menusStack().empty();
            };
            // Looked up at each question: the cut-scene system may be bound after this installer.
            ports.isAnyCutScenePlaying = [handle = c.handle()] {
                const auto owner = handle.Get();
                const auto cutScenes = owner ? owner->TryResolve<rules::ICutSceneSystem>() : nullptr;
                // With no container or no cut-scene system the answer is false, so the gate is not
                // held back by a system that is absent.
                return cutScenes && cutScenes->IsAnyCutScenePlaying();
            };
            return std::make_shared<tutorials::VeskoTutorialsHelper>(std::move(ports));
        })
        .AsSingle();
    // Unlike the single services, a controller is made on request from a tutorial id and its view.
    // The container goes along, so the factory can look up the rest at that moment.
    container
        .BindFactory<modules::tutorials::TutorialController, std::string,
                     std::shared_ptr<ts::ITutorialView>>()
        .FromMethod([](DiContainer& c, std::string id, std::shared_ptr<ts::ITutorialView> view) {
            return tutorials::VeskoTutorialControllerFactory::Create(c, id, std::move(view));
        });
    // The type is local to this source file, so no other code can ask for it. Without NonLazy it
    // would not be built and none of the hooks would be set.
    container.Bind<TutorialRootGlue>()
        .FromMethod([](DiContainer& c) { return std::make_shared<TutorialRootGlue>(c); })
        .AsSingle()
        .NonLazy();
}

}  // namespace salon::game::wiring
