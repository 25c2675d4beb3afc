/*
 * Sets up the gacha spins as two single bindings, the service and the task runner it works with.
 * The service's method asks for the runner by id, so it gets the one bound here and not a runner
 * bound without that id. The popups and screens reach the service as callbacks, looked up at each
 * call.
 */
#include "salon/game/wiring/VeskoGachaSpinGameInstaller.h"

#include <memory>

#include "modules/cards/Primary/ICardsService.h"
#include "platform/di/DiContainer.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/routines/TaskRunner.h"
#include "salon/game/cards/VeskoGachaSpinService.h"
#include "salon/game/root/IBlockingPopups.h"
#include "salon/game/root/IGameScreens.h"
#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::wiring {

namespace {

// Serves as the binding id, the lookup key and the runner's own name, so the three cannot drift
// apart.
constexpr const char* kRunner = "GachaSpins";

// The callback keeps the container's handle and looks T up anew each time, so T may be bound after
// the service is made. It returns null once the handle yields no container.
template <class T>
std::function<std::shared_ptr<T>()> Later(platform::DiContainer& container) {
    return [handle = container.handle()]() -> std::shared_ptr<T> {
        const auto live = handle.Get();
        return live ? live->TryResolve<T>() : nullptr;
    };
}

}  // namespace

void VeskoGachaSpinGameInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    container.Bind<cards::VeskoGachaSpinService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<cards::VeskoGachaSpinService>(cards::VeskoGachaSpinService::Ports{
                .gameStaticModel = c.TryResolve<VeskoGameStaticModel>(),
                .cardsService = c.TryResolve<modules::cards::Primary::ICardsService>(),
                .popups = Later<IBlockingPopups>(c),
                .screens = Later<IGameScreens>(c),
                .tasks = c.TryResolve<platform::TaskRunner>(kRunner)});
        })
        .AsSingle();
    // The spins await the cards module on the engine's routines.
    container.Bind<platform::TaskRunner>()
        .WithId(kRunner)
        .FromMethod([](DiContainer& c) -> std::shared_ptr<platform::TaskRunner> {
            const auto routines = c.TryResolve<platform::RoutineScheduler>();
            return routines ? std::make_shared<platform::TaskRunner>(*routines, kRunner) : nullptr;
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
