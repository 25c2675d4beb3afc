/*
 * Binds the cut-scene feature: a factory that makes a controller for a given view, the system that
 * receives this factory, and the listener that connects cut scenes with the rest of the game. The
 * lookups inside the lambdas run when an object is built, so the order of the three bindings does
 * not matter. The listener takes most collaborators as resolved objects, but gets the stories,
 * screens and actors as functions that ask the container each time.
 */
#include "salon/game/wiring/CutSceneInstaller.h"

#include <memory>

#include "data/save/ISaveService.h"
#include "modules/camera/Primary/ICameraService.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/camera/SceneCamera.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "salon/game/cutscenes/CutSceneEventsListener.h"
#include "salon/game/cutscenes/IActorsDespawner.h"
#include "salon/game/cutscenes/ICutSceneScreens.h"
#include "salon/game/root/GameSystem.h"
#include "salon/rules/cutscenes/CutSceneSystem.h"
#include "salon/rules/cutscenes/VeskoCutSceneController.h"
#include "salon/rules/input/IInputService.h"
#include "salon/rules/stories/IStorySystem.h"

namespace salon::game::wiring {

void CutSceneInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    // The view comes from whoever asks for a controller and the rest comes from the container, so
    // controllers made for different views still report to the same listener.
    container.BindFactory<rules::CutSceneController, platform::Ref<rules::CutSceneView>>().FromMethod(
        [](DiContainer& c,
           platform::Ref<rules::CutSceneView> view) -> std::shared_ptr<rules::CutSceneController> {
            return std::make_shared<rules::VeskoCutSceneController>(
                std::move(view), c.TryResolve<rules::Secondary::ICutSceneEventsListener>(),
                c.TryResolve<modules::zones::Primary::IZonesSystem>(),
                c.TryResolve<modules::people::Primary::IPeopleSystem>());
        });
    container.Bind<rules::ICutSceneSystem>()
        .FromMethod([](DiContainer& c) {
            // The world is passed as a bare pointer, which gives the system no share in its
            // ownership; something else has to keep the world alive for as long as the system uses
            // it. The factory, in contrast, is handed over as resolved.
            return std::make_shared<rules::CutSceneSystem>(c.TryResolve<rules::CutSceneController::Factory>(),
                                                           c.handle(), c.TryResolve<platform::World>().get());
        })
        .AsSingle();
    container.Bind<rules::Secondary::ICutSceneEventsListener>()
        .FromMethod([](DiContainer& c) {
            // The ports assigned directly below are resolved once, when the listener is built, so
            // their bindings have to exist by then to be seen.
            cutscenes::CutSceneEventsListener::Ports ports;
            ports.gameSystem = c.TryResolve<root::GameSystem>();
            ports.camera = c.TryResolve<modules::camera::Primary::ICameraService>();
            ports.input = c.TryResolve<rules::IInputService>();
            ports.time = c.TryResolve<modules::time::Primary::ITimeService>();
            ports.city = c.TryResolve<modules::city::Primary::ICitySystem>();
            ports.saveService = c.TryResolve<data::save::ISaveService>();
            ports.sceneCamera = c.TryResolve<platform::SceneCamera>();
            ports.physics = c.TryResolve<platform::physics::PhysicsWorld>();
            // The story system reaches this listener through the cut-scene system, and the interface and
            // the actors are bound by later installers: looked up at each call.
            const auto handle = c.handle();
            // Resolving the story system at this point would close a loop: the story system needs
            // the cut-scene system, which needs this listener, which would need the story system
            // again.
            ports.stories = [handle]() -> std::shared_ptr<rules::IStorySystem> {
                const auto owner = handle.Get();
                return owner ? owner->TryResolve<rules::IStorySystem>() : nullptr;
            };
            // Gives a raw pointer that owns nothing, or null when the container is gone or no
            // screens are found. It is meant for use within the call, since the next lookup may
            // give another result.
            ports.screens = [handle]() -> cutscenes::ICutSceneScreens* {
                const auto owner = handle.Get();
                return owner ? owner->TryResolveRef<cutscenes::ICutSceneScreens>().Get() : nullptr;
            };
            // Follows the same rule as the screens: a null result means there is no despawner to
            // ask at this moment.
            ports.actors = [handle]() -> cutscenes::IActorsDespawner* {
                const auto owner = handle.Get();
                return owner ? owner->TryResolveRef<cutscenes::IActorsDespawner>().Get() : nullptr;
            };
            return std::make_shared<cutscenes::CutSceneEventsListener>(std::move(ports));
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
