/*
 * Registers factories for the cut-scene actors: the spawn and style services, the actors system
 * built on both, and the despawner that works with that system. InstallBindings resolves nothing
 * itself; each factory asks the container it is handed for what it needs.
 */
#include "salon/game/wiring/ActorsGameInstaller.h"

#include <memory>

#include "modules/city/Primary/ICitySystem.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/values/Random.h"
#include "salon/game/cutscenes/ActorsDespawner.h"
#include "salon/game/cutscenes/ActorsSpawnService.h"
#include "salon/game/cutscenes/ActorsStyleService.h"
#include "salon/rules/actors/ActorsSystem.h"
#include "salon/rules/styles/IStylesSystem.h"

namespace salon::game::wiring {

void ActorsGameInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    namespace rs = rules::Secondary;
    // The people system is requested with TryResolve, so the factory passes on whatever that
    // returns without checking it.
    container.Bind<rs::IActorsSpawnService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<cutscenes::ActorsSpawnService>(
                c.TryResolve<modules::people::Primary::IPeopleSystem>());
        })
        .AsSingle();
    container.Bind<rs::IActorsStyleService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<cutscenes::ActorsStyleService>(c.TryResolve<rules::IStylesSystem>(),
                                                                   c.TryResolve<platform::Random>());
        })
        .AsSingle();
    // The two services are requested with Resolve, unlike the random source: the system is built
    // around them, so their bindings above have to stay. Both are requested by interface, so an
    // implementation can be changed in its own binding alone.
    container.Bind<rules::IActorsSystem>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<rules::ActorsSystem>(c.Resolve<rs::IActorsSpawnService>(),
                                                         c.Resolve<rs::IActorsStyleService>(),
                                                         c.TryResolve<platform::Random>());
        })
        .AsSingle();
    // Uses the actors system by its interface, and so shares the single instance bound above.
    container.Bind<cutscenes::IActorsDespawner>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<cutscenes::ActorsDespawner>(
                c.TryResolve<rules::IActorsSystem>(), c.TryResolve<modules::city::Primary::ICitySystem>());
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
