/*
 * Maps the waiting-area port to a service built by a factory, which fetches the reception service
 * from the container it is run with.
 */
#include "salon/game/wiring/WaitingServiceGameInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "salon/game/clients/WaitingAreaService.h"
#include "salon/game/time/ReceptionService.h"

namespace salon::game::wiring {

void WaitingServiceGameInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<rules::Secondary::IWaitingAreaService>()
        .FromMethod([](platform::DiContainer& c) {
            // The lookup is passed on unchecked, so the constructor may receive null.
            return std::make_shared<clients::WaitingAreaService>(c.TryResolve<time::ReceptionService>());
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
